// A window keeps its last frame when the next would show the same: the digest must change with
// anything that shows.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/media/Texture2D.h"
#include "engine/render/DrawListDigest.h"

using namespace engine;

namespace {

TEST(DrawListDigestTest, AnythingThatShowsChangesTheDigest) {
    auto picture = Texture2D::Create(2, 2);
    // Builds the same three commands each time it is called: a shape at index 0, an image at 1 and
    // a text at 2. The changes below rely on these positions.
    auto fill = [&](DrawList& list) {
        DrawCommand& shape = list.Add();
        shape.vertices = {{0, 0}, {10, 0}, {10, 10}};
        shape.color = Color::FromBytes(200, 10, 10);
        DrawCommand& image = list.Add(DrawCommand::Kind::Image);
        image.texture = picture->key();
        image.quad[2] = {5, 5};
        DrawCommand& text = list.Add(DrawCommand::Kind::Text);
        text.text = "Level 1";
        text.rect = {0, 0, 100, 20};
    };
    DrawList base;
    fill(base);
    const Color paper = Color::FromBytes(0xF4, 0xEF, 0xE3);
    const uint64_t digest = DrawListDigest({&base}, paper, 540, 960);
    EXPECT_EQ(DrawListDigest({&base}, paper, 540, 960), digest);
    // A separate list with equal contents must give the same digest, so nothing may depend on
    // where a list or its commands lie in memory.
    DrawList again;
    fill(again);
    EXPECT_EQ(DrawListDigest({&again}, paper, 540, 960), digest) << "the same frame drawn again";

    struct Change {
        const char* what;
        std::function<void(DrawList&)> apply;
    };
    // commands() gives read-only access; the cast lets a change edit one field of a command in
    // place.
    auto command = [](DrawList& list, size_t i) -> DrawCommand& { return const_cast<DrawCommand&>(list.commands()[i]); };
    const Change changes[] = {
        {"a vertex moves", [&](DrawList& l) { command(l, 0).vertices[1].x = 10.5f; }},
        {"a colour fades", [&](DrawList& l) { command(l, 0).color.a = 0.9f; }},
        {"the order", [&](DrawList& l) { command(l, 0).order = 1; }},
        {"a clip", [&](DrawList& l) { command(l, 0).clip = ScreenRect{0, 0, 5, 5}; }},
        {"an image corner", [&](DrawList& l) { command(l, 1).quad[2] = {6, 5}; }},
        {"the texture coordinates", [&](DrawList& l) { command(l, 1).uvMax = {0.5f, 1}; }},
        {"the text", [&](DrawList& l) { command(l, 2).text = "Level 2"; }},
        {"the text weight", [&](DrawList& l) { command(l, 2).bold = true; }},
        {"the text alignment", [&](DrawList& l) { command(l, 2).align = TextAlign::UpperLeft; }},
        {"one command more", [&](DrawList& l) { l.Add(); }},
    };
    for (const Change& c : changes) {
        // A new list for each case, so exactly one thing differs from the base and a failure
        // points to the field the digest leaves out.
        DrawList list;
        fill(list);
        c.apply(list);
        EXPECT_NE(DrawListDigest({&list}, paper, 540, 960), digest) << c.what;
    }
    EXPECT_NE(DrawListDigest({&base}, Color::White(), 540, 960), digest) << "the background";
    // Width and height are swapped, which a digest of their sum or product would miss.
    EXPECT_NE(DrawListDigest({&base}, paper, 960, 540), digest) << "the screen size";
    // The list still holds the same texture key, and no pixel was set: calling Apply is enough to
    // count as a new picture. This stays last because afterwards the base list no longer gives the
    // stored digest.
    picture->Apply();
    EXPECT_NE(DrawListDigest({&base}, paper, 540, 960), digest) << "the picture's pixels";
}

}  // namespace
