/*
 * Writes a graph as a record stream, starting at the root and following references. Each reference
 * met gives its target a stream id and a place in a queue, so objects come out breadth first, once
 * each, and those the root does not lead to are left out. A class description or library name is
 * written when first needed and named by id afterwards. Graph ids are replaced by stream ids and
 * do not reach the output. A graph that breaks its layouts throws, and the partial output is
 * dropped.
 */
#include "engine/serialization/NrbfWriter.h"

#include <bit>
#include <cstring>
#include <deque>
#include <stdexcept>

#include "engine/serialization/NrbfRecord.h"

namespace engine {

namespace {

class Writer {
public:
    explicit Writer(const NrbfGraph& graph) : graph_(graph) {}

    std::string Run() {
        Byte(NrbfRecord::SerializedStreamHeader);
        // Scheduling the root first gives it id 1 and puts the first entry in the queue.
        Int(Schedule(graph_.root));
        Int(-1);  // header id
        Int(1);   // major version
        Int(0);   // minor version
        // Writing an object may add to the queue. The loop still ends, even for cycles, because
        // Schedule queues each graph id once.
        while (!queue_.empty()) {
            int32_t id = queue_.front();
            queue_.pop_front();
            const NrbfObject& object = graph_.objects.at(id);
            if (const auto* c = std::get_if<NrbfClassObject>(&object)) {
                WriteClass(streamIds_.at(id), *c);
            } else {
                WriteArray(streamIds_.at(id), std::get<NrbfArrayObject>(object));
            }
        }
        Byte(NrbfRecord::MessageEnd);
        return std::move(out_);
    }

private:
    // Ids are handed out in the order objects are first met, shared with libraries, and the
    // objects are written breadth first, as the platform's formatter does.
    int32_t Schedule(int32_t graphId) {
        if (auto it = streamIds_.find(graphId); it != streamIds_.end()) return it->second;
        if (!graph_.objects.contains(graphId)) {
            throw std::invalid_argument("reference to a missing object " + std::to_string(graphId));
        }
        // The root takes 1, its library 2 while its header is written, and the first object it
        // refers to 3, if its members name no other library.
        int32_t id = nextId_++;
        streamIds_.emplace(graphId, id);
        queue_.push_back(graphId);
        return id;
    }

    // Writes the library record on first use, so it must be called before the record byte of the
    // class or array that needs the id; later, the library record would land inside that record.
    int32_t Library(const std::string& name) {
        if (auto it = libraries_.find(name); it != libraries_.end()) return it->second;
        int32_t id = nextId_++;
        libraries_.emplace(name, id);
        Byte(NrbfRecord::BinaryLibrary);
        Int(id);
        String(name);
        return id;
    }

    void WriteClass(int32_t id, const NrbfClassObject& object) {
        const NrbfClassLayout& layout = *object.layout;
        if (object.members.size() != layout.members.size()) {
            throw std::invalid_argument("wrong member count for " + layout.name);
        }
        // Layouts are told apart by address. The stored id is that of the first object written
        // with the layout, whose record holds the full description.
        if (auto it = metadata_.find(&layout); it != metadata_.end()) {
            Byte(NrbfRecord::ClassWithId);
            Int(id);
            Int(it->second);
        } else {
            WriteClassHeader(id, layout);
            metadata_.emplace(&layout, id);
        }
        for (size_t i = 0; i < layout.members.size(); ++i) WriteValue(layout.members[i], object.members[i]);
    }

    void WriteClassHeader(int32_t id, const NrbfClassLayout& layout) {
        // All libraries that the header names are settled before its record byte is written. The 0
        // for a core class does not reach the stream.
        int32_t libraryId = layout.library.empty() ? 0 : Library(layout.library);
        std::vector<int32_t> memberLibraries;
        for (const auto& m : layout.members) {
            if (m.type == NrbfMemberType::Object && !m.library.empty()) memberLibraries.push_back(Library(m.library));
        }
        Byte(layout.library.empty() ? NrbfRecord::SystemClassWithMembersAndTypes : NrbfRecord::ClassWithMembersAndTypes);
        Int(id);
        String(layout.name);
        Int(static_cast<int32_t>(layout.members.size()));
        for (const auto& m : layout.members) String(m.name);
        for (const auto& m : layout.members) Byte(TypeOf(m));
        // Steps through memberLibraries in the order it was filled; both loops must skip the same
        // members, or types would get the wrong library id.
        size_t nextLibrary = 0;
        for (const auto& m : layout.members) {
            switch (m.type) {
                case NrbfMemberType::Int32: Byte(NrbfPrimitive::Int32); break;
                case NrbfMemberType::Single: Byte(NrbfPrimitive::Single); break;
                case NrbfMemberType::Object:
                    String(m.typeName);
                    if (!m.library.empty()) Int(memberLibraries[nextLibrary++]);
                    break;
            }
        }
        if (!layout.library.empty()) Int(libraryId);
    }

    // The reader derives the expected code by the same rule, so the two must change together.
    static NrbfBinaryType TypeOf(const NrbfMemberLayout& m) {
        if (m.type != NrbfMemberType::Object) return NrbfBinaryType::Primitive;
        return m.library.empty() ? NrbfBinaryType::SystemClass : NrbfBinaryType::Class;
    }

    // Primitives are written without a tag, so a value of the wrong kind would be misread without
    // notice; each is checked against the layout first.
    void WriteValue(const NrbfMemberLayout& member, const NrbfValue& value) {
        switch (member.type) {
            case NrbfMemberType::Int32:
                if (!std::holds_alternative<int32_t>(value)) throw std::invalid_argument(member.name + " is not an int");
                Int(std::get<int32_t>(value));
                return;
            case NrbfMemberType::Single:
                if (!std::holds_alternative<float>(value)) throw std::invalid_argument(member.name + " is not a float");
                Float(std::get<float>(value));
                return;
            case NrbfMemberType::Object:
                if (std::holds_alternative<NrbfNull>(value)) {
                    Byte(NrbfRecord::ObjectNull);
                } else if (const auto* ref = std::get_if<NrbfRef>(&value)) {
                    // Schedule just numbers and queues the target. Its own record follows later,
                    // so this is often a forward reference.
                    int32_t target = Schedule(ref->id);
                    Byte(NrbfRecord::MemberReference);
                    Int(target);
                } else {
                    throw std::invalid_argument(member.name + " is not a reference");
                }
                return;
        }
    }

    void WriteArray(int32_t id, const NrbfArrayObject& array) {
        const NrbfClassLayout& element = *array.element;
        int32_t libraryId = element.library.empty() ? 0 : Library(element.library);
        Byte(NrbfRecord::BinaryArray);
        Int(id);
        Byte(kNrbfSingleArray);
        Int(1);  // rank
        Int(array.length);
        Byte(element.library.empty() ? NrbfBinaryType::SystemClass : NrbfBinaryType::Class);
        String(element.name);
        if (!element.library.empty()) Int(libraryId);
        int32_t index = 0;
        for (const auto& [at, target] : array.items) {
            // index is one past the last item written, so this refuses repeated and descending
            // positions as well as those past the end, and the gap passed to Nulls cannot be
            // negative.
            if (at < index || at >= array.length) throw std::invalid_argument("array items out of order");
            // For length 5 and items at 0 and 4, the gaps are 0, then 3 between the items, and 0
            // after the last.
            Nulls(at - index);
            int32_t streamId = Schedule(target);
            Byte(NrbfRecord::MemberReference);
            Int(streamId);
            index = at + 1;
        }
        Nulls(array.length - index);
    }

    // Picks the shortest form: one byte for a single null, two for 2 to 255, five from 256 on,
    // because the short run holds its count in one byte. A count of 0 writes nothing.
    void Nulls(int32_t count) {
        if (count == 1) {
            Byte(NrbfRecord::ObjectNull);
        } else if (count > 1 && count < 256) {
            Byte(NrbfRecord::ObjectNullMultiple256);
            out_.push_back(static_cast<char>(count));
        } else if (count >= 256) {
            Byte(NrbfRecord::ObjectNullMultiple);
            Int(count);
        }
    }

    template <class E>
    void Byte(E code) { out_.push_back(static_cast<char>(code)); }

    void Int(int32_t v) {
        // Shifting the unsigned value gives plain bytes for negative numbers too: the header id -1
        // becomes four FF bytes.
        auto u = static_cast<uint32_t>(v);
        for (int i = 0; i < 4; ++i) out_.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
    }

    void Float(float f) { Int(std::bit_cast<int32_t>(f)); }

    // Length-prefixed UTF-8, the length in 7-bit groups, low group first.
    void String(const std::string& s) {
        auto n = static_cast<uint32_t>(s.size());
        // The body runs at least once, so an empty string still gets its length byte 0. A length
        // of 300 gives AC 02: the low seven bits 2C with the continuation bit, then 2.
        do {
            uint8_t group = n & 0x7F;
            n >>= 7;
            out_.push_back(static_cast<char>(n ? group | 0x80 : group));
        } while (n);
        out_ += s;
    }

    const NrbfGraph& graph_;
    std::string out_;
    // Starts at 1 because the reader refuses 0 as an object id.
    int32_t nextId_ = 1;
    std::map<int32_t, int32_t> streamIds_;
    // Holds graph ids; streamIds_ gives the number to write for each.
    std::deque<int32_t> queue_;
    std::map<std::string, int32_t> libraries_;
    std::map<const NrbfClassLayout*, int32_t> metadata_;
};

}  // namespace

std::string NrbfWriter::Write(const NrbfGraph& graph) { return Writer(graph).Run(); }

}  // namespace engine
