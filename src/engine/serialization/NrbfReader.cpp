/*
 * Turns the bytes of a record stream into a graph in one forward pass. After the header, top-level
 * records are read until the end marker; class members and array elements may hold further objects
 * inline, so reading recurses with a depth count. Library names and class metadata are kept by id
 * as they are met, because later records name them by number. References are stored as bare ids
 * and checked after the last record, since they may point forward. A failed check throws Corrupt,
 * which Read turns into an error text.
 */
#include "engine/serialization/NrbfReader.h"

#include <fmt/format.h>

#include <bit>

#include "engine/serialization/NrbfRecord.h"

namespace engine {

namespace {

// Carries a failure from any depth of the parse straight to Read. The offset is where reading
// stood when the fault was noticed, which can be past the field at fault.
struct Corrupt {
    size_t offset;
    std::string message;
};

class Parser {
public:
    Parser(std::string_view bytes, const std::vector<NrbfClassLayout>& layouts) : bytes_(bytes), layouts_(layouts) {}

    NrbfGraph Run() {
        if (Byte() != static_cast<uint8_t>(NrbfRecord::SerializedStreamHeader)) Fail("no stream header");
        graph_.root = Int();
        Int();  // header id
        // The major version must be 1 and the minor 0; || guarantees that they are read in this
        // order.
        if (Int() != 1 || Int() != 0) Fail("unknown format version");
        for (;;) {
            uint8_t record = Byte();
            if (record == static_cast<uint8_t>(NrbfRecord::MessageEnd)) break;
            if (record == static_cast<uint8_t>(NrbfRecord::BinaryLibrary)) {
                ReadLibrary();
            } else {
                ReadObject(record, 0);
            }
        }
        // This has to wait for the end marker, because a reference may name an object whose record
        // comes later.
        CheckReferences();
        // The graph is moved out of the member, so a Parser is good for one Run.
        return std::move(graph_);
    }

private:
    [[noreturn]] void Fail(std::string message) const { throw Corrupt{pos_, std::move(message)}; }

    void Need(size_t n) const {
        // pos_ stays within the size because each advance is checked here first. Subtracting
        // therefore cannot wrap, while pos_ + n could for a large n.
        if (bytes_.size() - pos_ < n) Fail("truncated stream");
    }

    uint8_t Byte() {
        Need(1);
        return static_cast<uint8_t>(bytes_[pos_++]);
    }

    int32_t Int() {
        Need(4);
        uint32_t u = 0;
        // Low byte first: 2C 01 00 00 gives 0x2C + 0x01 * 256 = 300. The inner cast to uint8_t
        // keeps a negative char from spreading its sign bits over the higher bytes.
        for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(static_cast<uint8_t>(bytes_[pos_ + i])) << (8 * i);
        pos_ += 4;
        return static_cast<int32_t>(u);
    }

    float Float() { return std::bit_cast<float>(Int()); }

    std::string String() {
        uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            // Shifts 0 to 28 allow five groups, enough for 32 bits; a sixth is refused. The bytes
            // C8 01 give 0x48 + (1 << 7) = 200.
            if (shift > 28) Fail("bad string length");
            uint8_t group = Byte();
            length |= static_cast<uint32_t>(group & 0x7F) << shift;
            if (!(group & 0x80)) break;
        }
        // Checked before the string is built, so a huge declared length fails instead of
        // allocating.
        Need(length);
        std::string s(bytes_.substr(pos_, length));
        pos_ += length;
        return s;
    }

    void ReadLibrary() {
        int32_t id = Int();
        std::string name = String();
        if (!libraries_.emplace(id, std::move(name)).second) Fail(fmt::format("library id {0} defined twice", id));
    }

    const std::string& LibraryName(int32_t id) const {
        auto it = libraries_.find(id);
        if (it == libraries_.end()) Fail(fmt::format("undefined library {0}", id));
        return it->second;
    }

    // Finds the accepted layout for a name from the stream. Just the presence of a library is
    // compared here, because its id stands later in the record and the caller checks it then. The
    // result refers to the caller's own layout, whose address later serves as the identity of the
    // class.
    const NrbfClassLayout& Layout(const std::string& name, bool system) const {
        for (const auto& layout : layouts_) {
            if (layout.name == name && layout.library.empty() == system) return layout;
        }
        Fail(fmt::format("unexpected class '{0}'", name));
    }

    // Reserves an id before the object's contents are read, so an object nested inside it cannot
    // reuse that id. The placeholder has a null layout until ReadMembers or ReadArray replaces it.
    void Claim(int32_t id) {
        if (id == 0 || graph_.objects.contains(id)) Fail(fmt::format("bad or repeated object id {0}", id));
        graph_.objects.emplace(id, NrbfClassObject{});
    }

    // Reads the object record whose type byte was just read; returns its id.
    int32_t ReadObject(uint8_t record, int depth) {
        // Each inline level adds several stack frames, so the bound protects the stack. Top-level
        // records have depth 0: with a limit of 32, the 32nd nested level passes and the 33rd
        // fails.
        if (depth > NrbfReader::kMaxNesting) Fail("objects nested too deeply");
        switch (static_cast<NrbfRecord>(record)) {
            case NrbfRecord::ClassWithMembersAndTypes: return ReadClassRecord(false, depth);
            case NrbfRecord::SystemClassWithMembersAndTypes: return ReadClassRecord(true, depth);
            case NrbfRecord::ClassWithId: {
                int32_t id = Int();
                int32_t metadataId = Int();
                // The metadata id is the id of an earlier object that came with a full class
                // description. That description was checked then, so just the member values follow
                // here.
                auto it = metadata_.find(metadataId);
                if (it == metadata_.end()) Fail(fmt::format("undefined class metadata {0}", metadataId));
                Claim(id);
                ReadMembers(id, *it->second, depth);
                return id;
            }
            case NrbfRecord::BinaryArray: return ReadArray(depth);
            default: Fail(fmt::format("unexpected record type {0}", record));
        }
    }

    // Compares a full class description with the accepted layout before any value is read. The
    // loops follow the order of the record: all names, all type codes, the details of each type,
    // then the library id. Once they agree, the layout alone tells ReadMembers how to read the
    // values.
    int32_t ReadClassRecord(bool system, int depth) {
        int32_t id = Int();
        const NrbfClassLayout& layout = Layout(String(), system);
        if (Int() != static_cast<int32_t>(layout.members.size())) Fail("member count differs from " + layout.name);
        for (const auto& m : layout.members) {
            if (String() != m.name) Fail(fmt::format("members of {0} differ", layout.name));
        }
        for (const auto& m : layout.members) {
            // Int32 and Single share the code Primitive; the next loop tells them apart.
            NrbfBinaryType expected = m.type != NrbfMemberType::Object ? NrbfBinaryType::Primitive
                                      : m.library.empty()              ? NrbfBinaryType::SystemClass
                                                                       : NrbfBinaryType::Class;
            if (Byte() != static_cast<uint8_t>(expected)) Fail(fmt::format("type of {0}.{1} differs", layout.name, m.name));
        }
        for (const auto& m : layout.members) {
            if (m.type == NrbfMemberType::Object) {
                bool same = String() == m.typeName;
                if (!m.library.empty()) same = LibraryName(Int()) == m.library && same;
                if (!same) Fail(fmt::format("type of {0}.{1} differs", layout.name, m.name));
            } else {
                auto expected = m.type == NrbfMemberType::Int32 ? NrbfPrimitive::Int32 : NrbfPrimitive::Single;
                if (Byte() != static_cast<uint8_t>(expected)) Fail(fmt::format("type of {0}.{1} differs", layout.name, m.name));
            }
        }
        if (!system && LibraryName(Int()) != layout.library) Fail("library of " + layout.name + " differs");
        Claim(id);
        // Registered before the members are read, because an inline member of the same class may
        // already refer to this id, as when a list node holds the next node.
        metadata_.emplace(id, &layout);
        ReadMembers(id, layout, depth);
        return id;
    }

    // Primitive values stand bare in the stream, so the layout decides how many bytes each takes;
    // object members begin with a record byte. The finished object then replaces the placeholder
    // made by Claim.
    void ReadMembers(int32_t id, const NrbfClassLayout& layout, int depth) {
        NrbfClassObject object{&layout, {}};
        object.members.reserve(layout.members.size());
        for (const auto& m : layout.members) {
            switch (m.type) {
                case NrbfMemberType::Int32: object.members.emplace_back(Int()); break;
                case NrbfMemberType::Single: object.members.emplace_back(Float()); break;
                case NrbfMemberType::Object: object.members.push_back(ReadReference(depth)); break;
            }
        }
        graph_.objects.at(id) = std::move(object);
    }

    // Library records may come before the value, so the loop goes on until it meets one. A run of
    // nulls ends in ReadObject and is refused there, since a member holds a single value.
    NrbfValue ReadReference(int depth) {
        for (;;) {
            uint8_t record = Byte();
            switch (static_cast<NrbfRecord>(record)) {
                case NrbfRecord::BinaryLibrary: ReadLibrary(); continue;
                case NrbfRecord::MemberReference: return NrbfRef{Int()};
                case NrbfRecord::ObjectNull: return NrbfNull{};
                // The inline object goes into the graph under its own id, and the member keeps a
                // plain reference, as if the object had been stored elsewhere.
                default: return NrbfRef{ReadObject(record, depth + 1)};
            }
        }
    }

    int32_t ReadArray(int depth) {
        int32_t id = Int();
        if (Byte() != kNrbfSingleArray || Int() != 1) Fail("only single-dimension arrays are accepted");
        int32_t length = Int();
        if (length < 0) Fail("negative array length");
        uint8_t type = Byte();
        if (type != static_cast<uint8_t>(NrbfBinaryType::Class) && type != static_cast<uint8_t>(NrbfBinaryType::SystemClass)) {
            Fail("only arrays of classes are accepted");
        }
        bool system = type == static_cast<uint8_t>(NrbfBinaryType::SystemClass);
        std::string name = String();
        const NrbfClassLayout& element = Layout(name, system);
        if (!system && LibraryName(Int()) != element.library) Fail("library of " + element.name + " differs");
        Claim(id);
        NrbfArrayObject array{&element, length, {}};
        // Every element costs at least one byte unless it is in a run of nulls, so `items` only
        // grows as bytes are consumed, whatever the declared length.
        int32_t index = 0;
        // For length 5, a reference to 7, a run of 3 nulls and a reference to 9 move index through
        // 0, 1, 4 and 5 and leave the items (0, 7) and (4, 9).
        while (index < length) {
            uint8_t record = Byte();
            switch (static_cast<NrbfRecord>(record)) {
                case NrbfRecord::BinaryLibrary: ReadLibrary(); continue;
                case NrbfRecord::MemberReference: array.items.emplace_back(index++, Int()); continue;
                case NrbfRecord::ObjectNull: ++index; continue;
                case NrbfRecord::ObjectNullMultiple256: SkipNulls(index, length, Byte()); continue;
                case NrbfRecord::ObjectNullMultiple: SkipNulls(index, length, Int()); continue;
                default: array.items.emplace_back(index++, ReadObject(record, depth + 1)); continue;
            }
        }
        graph_.objects.at(id) = std::move(array);
        return id;
    }

    void SkipNulls(int32_t& index, int32_t length, int32_t count) const {
        // The count is compared with what is left, because index + count could overflow. At index
        // 3 of 5 a run of 2 passes and a run of 3 fails; an empty run is refused too.
        if (count < 1 || count > length - index) Fail("null run past the end of the array");
        index += count;
    }

    // Checks each reference against its target once, by lookup: cycles are harmless.
    void CheckReferences() const {
        if (!graph_.objects.contains(graph_.root)) Fail(fmt::format("root object {0} missing", graph_.root));
        for (const auto& [id, object] : graph_.objects) {
            if (const auto* array = std::get_if<NrbfArrayObject>(&object)) {
                for (const auto& item : array->items) {
                    if (!graph_.ClassById(item.second, *array->element)) {
                        Fail(fmt::format("array {0} holds {1}, not a {2}", id, item.second, array->element->name));
                    }
                }
                continue;
            }
            const auto& c = std::get<NrbfClassObject>(object);
            for (size_t i = 0; i < c.members.size(); ++i) {
                // Nulls fit any object member, and primitives were read by the layout's own type,
                // so just references need a check.
                if (std::holds_alternative<NrbfRef>(c.members[i]) && !Fits(c.layout->members[i], c.members[i])) {
                    Fail(fmt::format("{0}.{1} of object {2} refers to a wrong object", c.layout->name, c.layout->members[i].name, id));
                }
            }
        }
    }

    // A member names its target class as text, so names and libraries are compared here instead of
    // layout addresses. For an array, the type "Node[]" loses its last two characters and "Node"
    // must equal the element's class name.
    bool Fits(const NrbfMemberLayout& member, const NrbfValue& value) const {
        auto it = graph_.objects.find(std::get<NrbfRef>(value).id);
        if (it == graph_.objects.end()) return false;
        const std::string& type = member.typeName;
        if (const auto* array = std::get_if<NrbfArrayObject>(&it->second)) {
            return type.ends_with("[]") && type.compare(0, type.size() - 2, array->element->name) == 0 &&
                   array->element->library == member.library;
        }
        const auto& target = std::get<NrbfClassObject>(it->second);
        return target.layout->name == type && target.layout->library == member.library;
    }

    std::string_view bytes_;
    size_t pos_ = 0;
    const std::vector<NrbfClassLayout>& layouts_;
    NrbfGraph graph_;
    std::map<int32_t, std::string> libraries_;
    // Keyed by the object id of the record that described the class; several ids may lead to the
    // same layout.
    std::map<int32_t, const NrbfClassLayout*> metadata_;
};

}  // namespace

// Fills either the graph or the error. Just Corrupt is caught, so other exceptions, such as a
// failed allocation, reach the caller.
NrbfReadResult NrbfReader::Read(std::string_view bytes, const std::vector<NrbfClassLayout>& layouts) {
    try {
        return {Parser(bytes, layouts).Run(), {}};
    } catch (const Corrupt& c) {
        return {std::nullopt, fmt::format("corrupt record stream at byte {0}: {1}", c.offset, c.message)};
    }
}

}  // namespace engine

