/*
 * Checks the in-game photo from the crop arithmetic to the saved file. One plain test feeds
 * numbers to CropForFrame; the others build a small screen, ask TakePhoto to save it, run frames
 * and read pixels back. Captures go through the same Screen function the tests use, which paints
 * the draw list left by the last frame, so a test must run frames before it looks at a result.
 * Exports to the gallery also need their background job to finish, which FinishExport takes care
 * of.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/assets/AssetLoader.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioFormat.h"
#include "engine/core/Log.h"
#include "engine/gfx/SoftwareRenderer.h"
#include "engine/io/Files.h"
#include "engine/platform/PicturesFolder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiContext.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiParticles.h"
#include "engine/ui/UiSystem.h"
#include "game/album/PhotoCrop.h"
#include "game/album/ScreenShot.h"
#include "game/album/TakePhoto.h"
#include "game/core/AudioManager.h"
#include "tests/engine/audio/WavBytes.h"
#include "tests/game/album/AlbumTest.h"
#include "tests/testkit/UiElement.h"

namespace glimmora {
namespace {

// Channels are only 0 or 1, so they come out as exactly 0 or 255 in the 8-bit picture and
// CountPixels can compare without a tolerance.
constexpr Color kBlue{0, 0, 1, 1}, kRed{1, 0, 0, 1}, kYellow{1, 1, 0, 1};

TEST(PhotoCropRule, CentresTheCropAndScalesBothSidesByTheWidth) {
  struct Case {
    const char* what;
    Vec2 frame, canvas;
    int tw, th;
    float vy;
    PhotoCrop expected;  // d, m, x0, y0, bw, bh
  };
  // In the first row the scale is 540 / 1080 = 0.5, so an 800×1000 frame becomes 400×500, x0 is
  // (540 - 400) / 2 = 70 and y0 is 0.21875 × 960 = 210. The second row drops fractions: 801 × 0.5
  // = 400.5 gives 400. In the third, scaling the height by 1800 / 1920 would give 562, but the
  // width's scale of 1 keeps it at 600.
  const Case cases[] = {
      {"half-size screen", {800, 1000}, {1080, 1920}, 540, 960, 0.21875f, {800, 1000, 70, 210, 400, 500}},
      {"fractions truncate", {801.7f, 999.9f}, {1080, 1920}, 540, 960, 0.5f, {801, 999, 69, 480, 400, 499}},
      {"taller capture: the height follows the width's scale",
       {600, 600},
       {1080, 1920},
       1080,
       1800,
       0.25f,
       {600, 600, 240, 450, 600, 600}},
      {"full width at the bottom", {1080, 500}, {1080, 1920}, 540, 960, 0, {1080, 500, 0, 0, 540, 250}},
  };
  for (const Case& c : cases) {
    const PhotoCrop crop = CropForFrame(c.frame, c.canvas, c.tw, c.th, c.vy);
    // Both results go into vectors so that a mismatch prints all six numbers together.
    EXPECT_EQ((std::vector{crop.d, crop.m, crop.x0, crop.y0, crop.bw, crop.bh}),
              (std::vector{c.expected.d, c.expected.m, c.expected.x0, c.expected.y0, c.expected.bw, c.expected.bh}))
        << c.what;
  }
}

// A 540×960 screen (the 1080×1920 canvas at half size): a blue backdrop, the white photo frame
// (800×1000, centred, its bottom edge at y 1500, so on screen x 70..470, y 250..750), a red
// avatar square inside it (screen x 170..370, y 400..600), and a hidden yellow flash that covers
// the screen for half a second once shown.
// The screen capture paints the frame's draw list on the software renderer, as the app does.
class Photo : public albumtest::AlbumTest {
 protected:
  Photo() {
    const std::string catalogue = R"({"SFX_TakePhoto": "Audio/photo"})";
    std::filesystem::create_directories(content / "SO_DATA");
    std::filesystem::create_directories(content / "Audio");
    WriteFileAtomic(content / "SO_DATA/DataSound.json",
                    {reinterpret_cast<const std::uint8_t*>(catalogue.data()), catalogue.size()});
    // Each sample is 0.25, so a playing clip stands clearly above the 0.2 that the export test
    // asks of SoundPeak.
    WriteFileAtomic(content / "Audio/photo.wav",
                    audiotest::MakeWav({.tag = 3, .bits = 32}, std::vector<float>(kAudioSampleRate / 5, 0.25f)));
    // The callback paints whatever ui.drawList holds when a capture asks for it; that is how a
    // flash started after the capture stays out of the picture.
    host.Attach({.ui = &ui}, {.assets = &assets, .audio = &engine, .screen = [this](IntRect region) { return Screen(region); }});
    SetPicturesFolderOverride(pictures.Path());
    Build();
  }
  // Order matters: an export may still be writing into the pictures folder, so the jobs end first.
  // The tree then goes while the engine and the renderer still exist, since members are destroyed
  // only after this body has run.
  ~Photo() override {
    WaitForBackgroundJobs();
    tree.reset();  // the photo's textures and the audio sources go first
    SetPicturesFolderOverride({});
  }

  void Build() {
    Tree::BuildScope build(*tree);
    Node& canvas = tree->CreateNode("Canvas");
    canvas.AddComponent<Canvas>();
    Node& backdrop = canvas.CreateChild("backdrop");
    backdrop.AddComponent<RectTransform>().Stretch();
    backdrop.AddComponent<UiImage>().color = kBlue;

    Node& frameNode = canvas.CreateChild("image");
    frame = &frameNode.AddComponent<RectTransform>();
    // Anchored to the top centre with its pivot on the bottom edge, the frame spans y 500 to 1500
    // in canvas units. Halved for the screen that is 250 to 750, and 960 - 750 = 210 is the y0 the
    // crop reports, counted from the bottom of the screen.
    frame->anchorMin = frame->anchorMax = {0.5f, 0};
    frame->pivot = {0.5f, 1};  // y grows down: the bottom edge
    frame->anchoredPosition = {0, 1500};
    frame->sizeDelta = {800, 1000};
    photoFrame = &frameNode.AddComponent<UiRawImage>();

    // Added after the frame so that it is drawn on top; the flash comes later still and covers
    // both.
    testkit::AddImageElement(canvas, "avatar", {540, 1000}, {400, 400}).GetComponent<UiImage>()->color = kRed;

    Node& flashNode = canvas.CreateChild("flash");
    RectTransform& flashRect = flashNode.AddComponent<RectTransform>();
    flashRect.anchorMin = flashRect.anchorMax = {0, 0};
    flashRect.anchoredPosition = {540, 1000};
    flash = &flashNode.AddComponent<UiParticles>();
    // One particle that does not move: 3000 units across and centred on (540, 1000), it reaches
    // 1500 units each way, past the edges of the 1080×1920 canvas.
    flash->bursts = {{0, 1}};
    flash->startSpeed = 0;
    flash->lifetime = 0.5f;
    flash->startSize = flash->endSize = 3000;
    flash->startColor = flash->endColor = kYellow;
    flashNode.SetActive(false);

    takePhoto = &canvas.CreateChild("SaveAvatarPanel").AddComponent<TakePhoto>();
    takePhoto->image = photoFrame;
    takePhoto->flash = flash;
  }

  // What the screen shows after the last frame.
  Image Screen(IntRect region = {0, 0, 540, 960}) {
    // The renderer is reused, so without the clear, pixels of an earlier call could show wherever
    // the draw list paints nothing.
    renderer.Clear({0, 0, 0, 1});
    renderer.Draw(ui.drawList, region);
    return renderer.ReadTarget(region);
  }
  // Frames until the export has reported back.
  void FinishExport(const LogCapture& log, int exports) {
    // Each round lets the job finish and then runs a frame in which the result can be reported.
    // The count covers all result lines since the log began, which is why a second export in one
    // test passes 2. Twenty rounds bound the wait, so a lost result fails the check below instead
    // of hanging.
    for (int i = 0; i < 20 && CountLines(log, "Media save result: ") < exports; ++i) {
      WaitForBackgroundJobs();
      Frames(1);
    }
    ASSERT_EQ(CountLines(log, "Media save result: "), exports);
  }
  static int CountLines(const LogCapture& log, const std::string& start) {
    const std::vector<LogLine> lines = log.Lines();
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const LogLine& l) { return l.text.starts_with(start); }));
  }
  static int CountPixels(const Image& picture, Color color) {
    int n = 0;
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        const std::uint8_t* p = picture.Pixel(x, y);
        // Alpha is left out of the comparison; only red, green and blue must match.
        n += p[0] == color.r * 255 && p[1] == color.g * 255 && p[2] == color.b * 255;
      }
    }
    return n;
  }
  // The avatar inside the white frame, as the frame's 400×500 pixels show them.
  static void ExpectFramePicture(const Image& picture) {
    ASSERT_EQ(picture.width, 400);
    ASSERT_EQ(picture.height, 500);
    const std::uint8_t white[4] = {255, 255, 255, 255}, red[4] = {255, 0, 0, 255};
    // The avatar's screen square x 170..370, y 400..600 less the crop's corner (70, 250) is x
    // 100..300, y 150..350. So (99, 149) and (300, 350) lie just outside its corners, while (100,
    // 150) and (299, 349) are its first and last pixels.
    for (const auto& [x, y] : {std::pair{0, 0}, {399, 0}, {0, 499}, {399, 499}, {99, 149}, {300, 350}}) {
      EXPECT_TRUE(std::equal(white, white + 4, picture.Pixel(x, y))) << x << "," << y;
    }
    for (const auto& [x, y] : {std::pair{100, 150}, {299, 349}, {200, 250}}) {
      EXPECT_TRUE(std::equal(red, red + 4, picture.Pixel(x, y))) << x << "," << y;
    }
    // The count covers what lies between the sampled points: no red may be missing or spill over.
    EXPECT_EQ(CountPixels(picture, kRed), 200 * 200);
  }
  float SoundPeak() {
    // Rendering moves playback on by a tenth of a second, so each call hears the stretch after the
    // previous one.
    std::vector<float> out(static_cast<std::size_t>(0.1 * kAudioSampleRate) * kAudioChannels);
    engine.Render(out);
    float peak = 0;
    for (float sample : out) peak = std::max(peak, std::fabs(sample));
    return peak;
  }

  // Declared first and so destroyed last: the folders outlive the loader and the engine below.
  testkit::TempDir content, pictures;
  AssetLoader assets{{content.Path()}};
  AudioEngine engine;
  UiSystem ui{*tree, {540, 960}};
  SoftwareRenderer renderer{UiContext::Main().textures, 540, 960};
  RectTransform* frame = nullptr;
  UiRawImage* photoFrame = nullptr;
  UiParticles* flash = nullptr;
  TakePhoto* takePhoto = nullptr;
};

TEST_F(Photo, SavingToTheAlbumStoresTheFrameAsDrawnQuietlyAndShowsItInTheFrame) {
  LogCapture log;
  bool done = false;
  const Outfit outfit{{TypeItem::skin, 2, -1}};
  takePhoto->SaveAvatarToAlbum(outfit, 180, [&] { done = true; });
  Frames(2);
  ASSERT_TRUE(done);
  ASSERT_NE(takePhoto->destTex, nullptr);
  ExpectFramePicture(takePhoto->destTex->Picture());
  EXPECT_EQ(photoFrame->texture, takePhoto->destTex->Texture());
  for (const char* line : {"x0: 70", "d: 800", "y0: 210", "m: 1000", "tw: 540", "th: 960"}) {
    EXPECT_TRUE(log.Contains(line)) << line;
  }
  // Unlike an export, saving to the album plays no sound and leaves the flash off.
  EXPECT_FALSE(flash->GetNode().ActiveSelf());
  EXPECT_EQ(SoundPeak(), 0.0f);

  Settle();
  ASSERT_EQ(Album().countItemAlbum, 1);
  EXPECT_EQ(Album().dataAlbum.dataItemsAlbum[0].dataItems, outfit);
  EXPECT_EQ(Album().dataAlbum.dataItemsAlbum[0].rotate, 180);
  const auto preview = ReadFile(data / "sample0");
  ASSERT_TRUE(preview);
  // PNG loses nothing, so the preview decoded from disk must match the capture byte for byte.
  EXPECT_EQ(DecodePng(*preview)->pixels, takePhoto->destTex->Picture().pixels);
  EXPECT_EQ(log.CountErrors(), 0) << (log.Errors().empty() ? "" : log.Errors()[0]);
}

TEST_F(Photo, EachExportToThePhoneIsANewGalleryFileWithoutTheFlash) {
  LogCapture log;
  takePhoto->SaveAvatarToPhone();
  FinishExport(log, 1);
  EXPECT_GT(SoundPeak(), 0.2f);
  EXPECT_TRUE(flash->IsEmitting());
  EXPECT_GT(CountPixels(Screen(), kYellow), 0);  // the flash is on screen now, after the capture
  // The first flash must be gone before the second capture, or it could still be in the draw list
  // which that capture paints.
  Frames(60);                                    // the flash is over
  EXPECT_EQ(CountPixels(Screen(), kYellow), 0);
  takePhoto->SaveAvatarToPhone();
  FinishExport(log, 2);

  for (const char* name : {"Glimmora_0.png", "Glimmora_1.png"}) {
    const std::filesystem::path path = pictures / "Glimmora" / name;
    EXPECT_TRUE(log.Contains("Media save result: True " + path.string())) << name;
    const auto bytes = ReadFile(path);
    ASSERT_TRUE(bytes) << name;
    const std::optional<Image> exported = DecodePng(*bytes);
    ASSERT_TRUE(exported) << name;
    ExpectFramePicture(*exported);
    EXPECT_EQ(CountPixels(*exported, kYellow), 0) << name;
  }
  // The counter holds the number for the next file: after _0 and _1 it stands at 2.
  EXPECT_EQ(TakePhoto::INDEX_SAVE_IMAGE(), 2);
  EXPECT_EQ(Album().countItemAlbum, 0);  // exports do not touch the album
}

TEST_F(Photo, AFailedExportIsOnlyLogged) {
  LogCapture log;
  takePhoto->StartSaveImage();  // nothing captured yet
  Frames(1);
  EXPECT_EQ(log.CountErrors(), 1);

  const std::string blocker = "a file where the album folder would go";
  // A plain file takes the name of the album folder, so the folder cannot be created and the
  // export has to fail.
  ASSERT_TRUE(
      WriteFileAtomic(pictures / "Glimmora", {reinterpret_cast<const std::uint8_t*>(blocker.data()), blocker.size()}));
  takePhoto->SaveAvatarToPhone();
  FinishExport(log, 1);
  EXPECT_TRUE(log.Contains("Media save result: False "));
  // The capture itself succeeded, and a failed write does not discard it.
  EXPECT_NE(takePhoto->destTex, nullptr);
}

TEST_F(Photo, AFrameReachingOffScreenIsCutToTheScreen) {
  LogCapture log;
  frame->anchoredPosition = {0, 2021};  // the bottom 101 canvas units (50.5 pixels) below the screen
  takePhoto->SaveAvatarToAlbum({{TypeItem::skin, 2, -1}}, 0, nullptr);
  Frames(2);
  ASSERT_NE(takePhoto->destTex, nullptr);
  EXPECT_EQ(takePhoto->destTex->Picture().width, 400);
  // The crop is 500 pixels tall and starts 50.5 below the screen's bottom edge. The fraction is
  // dropped, so 50 rows go and 450 stay.
  EXPECT_EQ(takePhoto->destTex->Picture().height, 450);
  EXPECT_EQ(log.CountErrors(), 1);
}

TEST_F(Photo, HidingTheScreenFreesThePhotoAndTheFrameShowsItsOwnPictureAgain) {
  const TextureId authored = photoFrame->texture;
  takePhoto->SaveAvatarToPhone();
  Frames(2);
  ASSERT_NE(takePhoto->destTex, nullptr);
  const TextureId photo = takePhoto->destTex->Texture();

  takePhoto->GetNode().SetActive(false);
  EXPECT_EQ(takePhoto->destTex, nullptr);
  EXPECT_TRUE(takePhoto->photoScreenShot.Empty());
  EXPECT_EQ(photoFrame->texture, authored);
  // A null destTex alone would not show that the texture was released, so the registry is asked
  // for the old id.
  EXPECT_FALSE(UiContext::Main().textures.Contains(photo));
}

}  // namespace
}  // namespace glimmora
