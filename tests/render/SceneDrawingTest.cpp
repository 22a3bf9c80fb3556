#include <gtest/gtest.h>

#include <fstream>

#include "RenderFixture.h"
#include "engine/log/Log.h"
#include "engine/media/Textures.h"
#include "engine/render/FrameDrawList.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"

using namespace engine;
using namespace render_test;

namespace {

SpriteRenderer* AddSprite(World& world, const std::string& shape, Vec3 position, Vec2 size, Color color, int order = 0) {
    auto* object = world.CreateGameObject(shape);
    object->transform().SetPosition(position);
    auto* sprite = object->AddComponent<SpriteRenderer>();
    sprite->sprite = shape;
    sprite->size = size;
    sprite->SetColor(color);
    sprite->sortingOrder = order;
    return sprite;
}

LineRenderer* AddLine(World& world, std::vector<Vec3> points, float width, Color color) {
    auto* line = world.CreateGameObject("Line")->AddComponent<LineRenderer>();
    line->SetPositions(points);
    line->SetWidth(width);
    line->SetColor(color);
    return line;
}

int DarkPixels(const Texture2D& shot, ScreenRect r) {
    int dark = 0;
    for (int y = int(r.y); y < int(r.y + r.height); ++y) {
        for (int x = int(r.x); x < int(r.x + r.width); ++x) {
            Pixel p = shot.GetPixel(x, y);
            if (p.r < 100 && p.g < 100 && p.b < 100) ++dark;
        }
    }
    return dark;
}

}  // namespace

TEST_F(HeadlessScene, SceneWithSpriteLineTextAndImageIsWrittenAsPng) {
    AddSprite(world, "circle", {-2, 2}, {2, 2}, kRed);
    AddLine(world, {{-2, -1}, {2, -1}}, 0.4f, kInk);

    auto image = Texture2D::Create(2, 1);
    image->SetPixel(0, 0, {0x1E, 0x88, 0xE5, 255});
    image->SetPixel(1, 0, {0xFF, 0xD5, 0x4F, 255});
    image->Apply();
    // Widgets add their commands to the frame's draw list during the Render phase, like this.
    world.AddFrameHook(FramePhase::Render, [&] {
        DrawList& list = FrameDrawList(world);
        DrawCommand picture;
        picture.kind = DrawCommand::Kind::Image;
        picture.texture = image->key();
        picture.quad[0] = {110, 190};
        picture.quad[1] = {190, 190};
        picture.quad[2] = {190, 230};
        picture.quad[3] = {110, 230};
        list.Add(picture);
        DrawCommand text;
        text.kind = DrawCommand::Kind::Text;
        text.text = "Hi";
        text.bold = true;
        text.fontSize = 40;
        text.color = kInk;
        text.rect = {20, 30, 160, 60};
        list.Add(text);
    });
    world.RunFrames(1);

    TempAssets out;
    auto path = out.root() / "shots" / "frame.png";
    ASSERT_TRUE(display->SaveScreenshot(path));
    auto shot = Textures::LoadFile(path.string());
    ASSERT_NE(shot, nullptr);
    ASSERT_EQ(shot->width(), kWidth);
    ASSERT_EQ(shot->height(), kHeight);

    EXPECT_TRUE(Near(shot->GetPixel(195, 295), kPaper));                   // background
    EXPECT_TRUE(Near(At(shot, ToScreen(-2, 2)), kRed));                     // circle centre
    EXPECT_TRUE(Near(At(shot, ToScreen(-2 + 0.9f, 2)), kRed));              // inside its rim
    EXPECT_TRUE(Near(At(shot, ToScreen(-2 + 0.8f, 2 + 0.8f)), kPaper));     // outside, in its box
    EXPECT_TRUE(Near(At(shot, ToScreen(0, -1)), kInk));                      // line middle
    EXPECT_TRUE(Near(At(shot, ToScreen(0, -1 + 0.3f)), kPaper));             // beyond its width
    EXPECT_TRUE(Near(shot->GetPixel(130, 210), Color::FromBytes(0x1E, 0x88, 0xE5)));  // image, left texel
    EXPECT_TRUE(Near(shot->GetPixel(170, 210), Color::FromBytes(0xFF, 0xD5, 0x4F)));  // image, right texel
    EXPECT_GT(DarkPixels(*shot, {70, 40, 60, 40}), 100);                     // glyphs in the text box
    EXPECT_TRUE(Near(shot->GetPixel(22, 32), kPaper));                       // its corner stays clear
}

TEST_F(HeadlessScene, SortingLayerThenOrderThenInsertionDecideWhatIsOnTop) {
    struct Case {
        int firstLayer, firstOrder, secondLayer, secondOrder;
        bool firstOnTop;
    };
    const Case cases[] = {
        {0, 0, 0, 0, false},  // same sorting: the one added later
        {0, 5, 0, 1, true},   // higher order
        {1, -9, 0, 9, true},  // the layer beats the order
        {-1, 9, 0, 0, false},
    };
    auto* first = AddSprite(world, "box", {0, 0}, {2, 2}, kRed);
    auto* second = AddSprite(world, "box", {0, 0}, {2, 2}, kBlue);
    for (const Case& c : cases) {
        first->sortingLayer = c.firstLayer;
        first->sortingOrder = c.firstOrder;
        second->sortingLayer = c.secondLayer;
        second->sortingOrder = c.secondOrder;
        auto shot = Frame();
        EXPECT_TRUE(Near(At(shot, ToScreen(0, 0)), c.firstOnTop ? kRed : kBlue))
            << c.firstLayer << "/" << c.firstOrder << " vs " << c.secondLayer << "/" << c.secondOrder;
    }
}

TEST_F(HeadlessScene, ColourAlphaBlendsOverWhatIsBelow) {
    AddSprite(world, "box", {0, 0}, {2, 2}, Color::Black().WithAlpha(0.5f));
    auto shot = Frame();
    EXPECT_TRUE(Near(At(shot, ToScreen(0, 0)), Color::Lerp(kPaper, Color::Black(), 0.5f), 4));
}

TEST_F(HeadlessScene, ShapesHaveTheirOutlines) {
    // capsule 3 × 1 at the left top, rounded box 2 × 2 at the right top, concave L polygon below,
    // an outline-only box at the bottom right.
    AddSprite(world, "capsule", {-1.5f, 3}, {3, 1}, kRed);
    AddSprite(world, "roundedBox", {1.8f, 3}, {1.6f, 1.6f}, kBlue)->cornerRadius = 0.5f;
    auto* polygon = AddSprite(world, "polygon", {-2, -2}, {0, 0}, kRed);
    polygon->points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    auto* outline = AddSprite(world, "box", {2, -2}, {1.5f, 1.5f}, kInk);
    outline->fill = false;
    outline->outlineWidth = 0.2f;
    auto shot = Frame();

    EXPECT_TRUE(Near(At(shot, ToScreen(-1.5f, 3)), kRed));
    EXPECT_TRUE(Near(At(shot, ToScreen(-2.8f, 3)), kRed));            // into the round end
    EXPECT_TRUE(Near(At(shot, ToScreen(-2.95f, 3.45f)), kPaper));     // corner of its box is cut away
    EXPECT_TRUE(Near(At(shot, ToScreen(1.8f, 3)), kBlue));
    EXPECT_TRUE(Near(At(shot, ToScreen(1.8f + 0.75f, 3 + 0.75f)), kPaper));  // rounded corner
    EXPECT_TRUE(Near(At(shot, ToScreen(1.8f + 0.75f, 3)), kBlue));           // straight side
    EXPECT_TRUE(Near(At(shot, ToScreen(-2 + 0.5f, -2 + 1.5f)), kRed));  // polygon's upright arm
    EXPECT_TRUE(Near(At(shot, ToScreen(-2 + 1.5f, -2 + 0.5f)), kRed));  // its foot
    EXPECT_TRUE(Near(At(shot, ToScreen(-2 + 1.5f, -2 + 1.5f)), kPaper));  // the notch stays empty
    EXPECT_TRUE(Near(At(shot, ToScreen(2, -2)), kPaper));                // outline only: hollow
    EXPECT_TRUE(Near(At(shot, ToScreen(2 + 0.75f, -2)), kInk));          // its edge
}

TEST_F(HeadlessScene, SpritesFollowTheirTransform) {
    auto* box = AddSprite(world, "box", {0, 0}, {2, 0.4f}, kRed);
    box->transform().SetRotation(90.0f);
    box->transform().SetLocalScale({1.5f, 1, 1});
    auto shot = Frame();
    EXPECT_TRUE(Near(At(shot, ToScreen(0, 1.4f)), kRed));   // 3 units tall once turned and stretched
    EXPECT_TRUE(Near(At(shot, ToScreen(1.0f, 0)), kPaper));  // no longer wide
}

TEST_F(HeadlessScene, LinesHaveRoundCapsAndJoins) {
    // An L: right along y = 0, then up along x = 2; 0.6 units thick.
    AddLine(world, {{-2, 0}, {2, 0}, {2, 3}}, 0.6f, kInk);
    auto shot = Frame();
    EXPECT_TRUE(Near(At(shot, ToScreen(-2.25f, 0)), kInk));           // round cap beyond the start
    EXPECT_TRUE(Near(At(shot, ToScreen(-2.25f, 0.25f)), kPaper));     // ...but not square
    EXPECT_TRUE(Near(At(shot, ToScreen(2.15f, -0.15f)), kInk));       // outer side of the bend is filled
    EXPECT_TRUE(Near(At(shot, ToScreen(2.27f, -0.27f)), kPaper));     // ...and rounded
    EXPECT_TRUE(Near(At(shot, ToScreen(2, 3.25f)), kInk));            // cap at the end
}

TEST_F(HeadlessScene, LineWithLocalPositionsMovesWithItsObject) {
    auto* line = AddLine(world, {{0, 0}, {1, 0}}, 0.4f, kInk);
    line->useWorldSpace = false;
    line->transform().SetPosition({-3, -3, 0});
    auto shot = Frame();
    EXPECT_TRUE(Near(At(shot, ToScreen(-2.5f, -3)), kInk));
    EXPECT_TRUE(Near(At(shot, ToScreen(0.5f, 0)), kPaper));
}

TEST_F(HeadlessScene, ImageSpriteTakesItsSizeFromThePicture) {
    TempAssets assets;
    auto picture = Texture2D::Create(60, 30);  // 0.6 × 0.3 units at 100 pixels a unit
    picture->Fill({0x43, 0xA0, 0x47, 255});
    std::filesystem::create_directories(assets.root() / "Image");
    std::ofstream(assets.root() / "Image" / "goal.png", std::ios::binary) << picture->EncodeToPNG();

    auto* sprite = AddSprite(world, "Image/goal", {0, 0}, {0, 0}, Color::White());
    sprite->transform().SetLocalScale({5, 5, 1});  // 3 × 1.5 units on screen
    auto shot = Frame();
    EXPECT_TRUE(Near(At(shot, ToScreen(1.4f, 0.7f)), Color::FromBytes(0x43, 0xA0, 0x47)));
    EXPECT_TRUE(Near(At(shot, ToScreen(1.6f, 0)), kPaper));
    EXPECT_TRUE(Near(At(shot, ToScreen(0, 0.85f)), kPaper));
}

TEST_F(HeadlessScene, MissingImageDrawsNothingAndIsReportedOnce) {
    TempAssets assets;
    LogCapture log;
    AddSprite(world, "Image/none", {0, 0}, {2, 2}, Color::White());
    Frame();
    auto shot = Frame();
    EXPECT_TRUE(Near(At(shot, ToScreen(0, 0)), kPaper));
    int reports = 0;
    for (const auto& line : log.Lines()) reports += line.find("Image/none") != std::string::npos;
    EXPECT_EQ(reports, 1);
}

TEST_F(HeadlessScene, BackgroundIsTheMainCamerasAndNothingIsDrawnWithoutCamera) {
    camera->backgroundColor = kBlue;
    AddSprite(world, "box", {0, 0}, {2, 2}, kRed);
    EXPECT_TRUE(Near(At(Frame(), {5, 5}), kBlue));
    camera->SetEnabled(false);
    auto shot = Frame();
    EXPECT_TRUE(Near(At(shot, ToScreen(0, 0)), kPaper));
}

TEST_F(HeadlessScene, WorldTextIsPlacedByItsAlignmentAndWraps) {
    auto addText = [&](const char* content, Vec3 at, TextAlign align, float width = 0.0f) {
        auto* object = world.CreateGameObject(content);
        object->transform().SetPosition(at);
        auto* text = object->AddComponent<TextRenderer>();
        text->text = content;
        text->fontSize = 0.8f;  // 24 pixels a line
        text->alignment = align;
        text->width = width;
        text->color = kInk;
        return text;
    };
    addText("MMMM", {0, 3, 0}, TextAlign::MiddleLeft);
    addText("MMMM", {0, 1, 0}, TextAlign::MiddleRight);
    addText("MM MM MM", {0, -2.5f, 0}, TextAlign::MiddleCenter, 2.0f);
    auto shot = Frame();
    Vec2 left = ToScreen(0, 3);
    Vec2 right = ToScreen(0, 1);
    EXPECT_GT(DarkPixels(*shot, {left.x + 2, left.y - 8, 40, 16}), 40);
    EXPECT_EQ(DarkPixels(*shot, {left.x - 42, left.y - 8, 40, 16}), 0);
    EXPECT_GT(DarkPixels(*shot, {right.x - 42, right.y - 8, 40, 16}), 40);
    EXPECT_EQ(DarkPixels(*shot, {right.x + 2, right.y - 8, 40, 16}), 0);
    // 60 pixels wide at most: "MM MM MM" takes three lines, centred on the anchor.
    Vec2 wrapped = ToScreen(0, -2.5f);
    EXPECT_GT(DarkPixels(*shot, {wrapped.x - 30, wrapped.y + 14, 60, 20}), 20);   // first line
    EXPECT_GT(DarkPixels(*shot, {wrapped.x - 30, wrapped.y - 34, 60, 20}), 20);   // last line
    EXPECT_EQ(DarkPixels(*shot, {wrapped.x + 40, wrapped.y - 40, 50, 80}), 0);    // nothing beyond the width
}

TEST_F(HeadlessScene, CameraFollowsTheScreenSize) {
    // A window resized to half its width shows half as much world across, at the same scale.
    EXPECT_FLOAT_EQ(camera->PixelsPerUnit(), 30.0f);
    Screen::SetSize(kWidth / 2, kHeight);
    EXPECT_FLOAT_EQ(camera->PixelsPerUnit(), 30.0f);
    EXPECT_NEAR(camera->WorldToScreenPoint({0, 0, 0}).x, 50.0f, 1e-3f);
    EXPECT_NEAR(camera->ScreenToWorldPoint({100, 150, 0}).x, 50.0f / 30.0f, 1e-3f);
    Screen::SetSize(kWidth, kHeight * 2);
    EXPECT_FLOAT_EQ(camera->PixelsPerUnit(), 60.0f);
    Screen::SetSize(kWidth, kHeight);
}
