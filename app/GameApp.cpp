#include "app/GameApp.h"

#include <cstdio>
#include <cstdlib>

#include "app/automation/PageProbe.h"
#include "app/automation/RestartArgs.h"
#include "app/automation/ScenarioRunner.h"
#include "app/automation/TreeDump.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/PagePackages.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Async.h"
#include "engine/core/NumberText.h"
#include "engine/core/Random.h"
#include "engine/core/Tree.h"
#include "engine/gfx/ScreenCapture.h"
#include "engine/gfx/SdlRenderer.h"
#include "engine/gfx/SoftwareRenderer.h"
#include "engine/host/FixedStepDriver.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/PrefsStore.h"
#include "engine/localization/Localization.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/FrameRate.h"
#include "engine/platform/Network.h"
#include "engine/platform/PageLink.h"
#include "engine/platform/PicturesFolder.h"
#include "engine/platform/Relaunch.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/platform/WallClock.h"
#include "engine/text/TextEngine.h"
#include "engine/ui/UiSystem.h"
#include "game/core/PanelValues.h"
#include "game/scene/ScreenTree.h"
#include "game/services/AnalyticsQueue.h"
#include "game/services/AnalyticsUploader.h"
#include "game/services/CrashReportSender.h"
#include "game/services/CrashReporter.h"
#include "game/services/DeploymentSettings.h"
#include "game/services/ServiceOptions.h"

namespace glimmora {
namespace {

constexpr int kDefaultHeadlessFrames = 60;
// How long the game may take to bring its saves to the disk when it goes to the background: a
// preview's encode and write take a small part of it, and the system may not wait much longer.
constexpr float kFinishSavesSeconds = 1.5f;

// The folder named by environment variable `variable` when it is set, else `built`.
std::filesystem::path FolderFromEnvironment(const char* variable, const char* built) {
  const char* fromEnvironment = std::getenv(variable);
  return fromEnvironment && *fromEnvironment ? fromEnvironment : built;
}

// Where assets are looked up: the pictures this build baked first, then the authored content.
// Each is the folder this build was made with unless the environment names another.
std::vector<std::filesystem::path> AssetRoots() {
  return {FolderFromEnvironment("GLIMMORA_BAKED_DIR", GLIMMORA_BAKED_DIR),
          FolderFromEnvironment("GLIMMORA_CONTENT_DIR", GLIMMORA_CONTENT_DIR)};
}

// The text system on the content's font manifest; none (texts then draw nothing) when the
// manifest is missing or unusable, which is logged.
std::unique_ptr<TextEngine> MakeTextEngine(const AssetLoader& assets) {
  std::optional<FontManifest> manifest = FontManifest::FromAssets(assets);
  if (!manifest) return nullptr;  // it has said why
  return std::make_unique<TextEngine>(std::move(*manifest));
}

std::string SizeText(PixelSize size) { return std::to_string(size.width) + "x" + std::to_string(size.height); }

// The header that carries a collector's key (from the environment), if there is one.
std::vector<std::string> KeyHeader(const std::string& key) {
  if (key.empty()) return {};
  return {"Authorization: Bearer " + key};
}

// Crash reports of this game, in its data folder.
std::filesystem::path CrashReportFolder() { return DataFolder() / CrashReporter::kFolderName; }

}  // namespace


GameApp::GameApp(AppOptions options, std::string program, std::vector<std::string> args)
    : options(std::move(options)), program(std::move(program)), args(std::move(args)) {}

GameApp::~GameApp() {
  SetPageAnswerer({});
  SetPageLeavingHandler({});
  pauseSubscription.Dispose();
  languageSubscription.Dispose();
  // The screens go first: their last hooks still see the store, the assets and the context.
  tree.reset();
  host.reset();   // removes the engine services it installed
  audio.reset();  // after the screens, whose sources play on it
  ui.reset();
  renderer.reset();  // before the shell, whose SDL renderer it draws with
}

void GameApp::ApplyDeviceSettings() const {
  if (options.seed) Random::Seed(*options.seed);
  SetSystemLanguageOverride(options.systemLanguage);
  if (options.network) SetNetworkReachableOverride(*options.network);
  SetDataFolder(options.dataDir);
  // Scripted and headless runs keep exported pictures with their other output.
  if (options.headless) SetPicturesFolderOverride(std::filesystem::path(options.outDir) / "Pictures");
  if (options.clock) WallClock::StartAt(options.clock->unixSeconds);
  // Scenarios answer the consent form and fetch no remote values unless they ask to.
  if (!options.script.empty()) ServiceOptions::Unattended();
  if (!options.consent.empty()) {
    ServiceOptions::consentAnswer =
        options.consent == "ask" ? std::nullopt : std::optional<bool>(options.consent == "yes");
  }
  if (!options.remoteConfig.empty()) ServiceOptions::remoteConfigSource = options.remoteConfig;
}

bool GameApp::Start() {
  ApplyDeviceSettings();
  CrashReporter::Install(CrashReportFolder(), GLIMMORA_VERSION);  // first: a crash from here on is reported
  prefs = PrefsStore::OpenInFolder(DataFolder());
  ConnectPagePackages();  // the browser's page may still be bringing some of the files
  assets = std::make_unique<AssetLoader>(AssetRoots());

  shell = std::make_unique<AppShell>(AppShellOptions{.headless = options.headless, .windowSize = options.size});
  if (!shell->IsOpen()) {
    Log::Error("the game needs a window to play in; --headless runs it without one");
    return false;
  }
  // Headless runs never open a device: the engine then mixes each frame into a scratch buffer,
  // so clips end and fades finish on time. Without a device a window runs silent.
  audio = std::make_unique<AudioEngine>();
  if (!options.headless) audio->Open();
  textInput = std::make_unique<ShellTextInput>(*shell);
  textEngine = MakeTextEngine(*assets);
  context.text = textEngine.get();
  if (options.headless) {
    renderer = std::make_unique<SoftwareRenderer>(context.textures, options.size.width, options.size.height);
  } else {
    renderer = std::make_unique<SdlRenderer>(shell->Renderer(), context.textures);
  }
  tree = std::make_unique<Tree>();
  const PixelSize screen = shell->DrawableSize();
  const Vec2 screenPixels{static_cast<float>(screen.width), static_cast<float>(screen.height)};
  ui = std::make_unique<UiSystem>(*tree, screenPixels);
  host = std::make_unique<FrameHost>(
      *tree,
      FrameParts{.shell = shell.get(),
                 .ui = ui.get(),
                 .renderer = renderer.get(),
                 .audio = audio.get(),
                 .waitForBackgroundJobs = options.headless},
      EngineServiceSet{.prefs = prefs.get(),
                       .assets = assets.get(),
                       .tree = tree.get(),
                       .ui = &context,
                       .textInput = textInput.get(),
                       .audio = audio.get(),
                       // Photos read the screen at the end of a frame: paint the frame's draw
                       // list, then read it back (headless frames are not painted otherwise, and
                       // a window's buffer is not kept).
                       .screen = [this](IntRect region) {
                         host->Paint(region);
                         return CaptureScreen(*renderer, region);
                       }});
  // A finger held when the app goes to the background will never be lifted: lift it now.
  // Going to the background, a phone may end the app without another frame: what is being
  // saved goes to the disk now. A browser tells this when its page is hidden, since its frames
  // (and the shell's pause with them) only come back when the page is shown.
  pauseSubscription = AppLifecycle::applicationPaused.Subscribe([this](bool paused) {
    if (!paused) return;
    host->Router()->ReleaseAll();
    FinishSaves();
  });
  SetPageLeavingHandler([this] { FinishSaves(); });
  languageSubscription = Localization::Main().languageChanged.Subscribe(TellPageLanguage);

  BuildScreenTree(*tree, screenPixels);
  BuildClickPanel(*tree, ui->events);
  StartServices();
  probe = std::make_unique<PageProbe>(*this, *shell);
  SetPageAnswerer([this](std::string_view question, std::string_view argument) {
    return probe->Answer(question, argument);
  });
  TellPageLanguage(Localization::Main().CurrentLanguage());
  Log::Info(std::string("Glimmora started ") + (options.headless ? "headless" : "in a window") + " at " +
            SizeText(screen) + ": data folder " + DataFolder().string() + ", language " +
            Localization::Main().CurrentLanguage() + ", " + std::to_string(tree->NodeCount()) + " objects");
  return true;
}

void GameApp::FinishSaves() {
  if (!host->FinishSavesUnderWay(kFinishSavesSeconds)) {
    Log::Error("GameApp: the saves under way did not finish within " + ShortestText(kFinishSavesSeconds) + " s of going to the background");
  }
}

void GameApp::StartServices() {
  analytics = AnalyticsQueue::Open(DataFolder() / AnalyticsQueue::kFileName);
  AnalyticsQueue::Install(analytics.get());
  Tree::BuildScope building(*tree);
  Node& uploads = tree->CreateNode("Uploads");
  AnalyticsUploader& uploader = uploads.CreateChild("AnalyticsUploader").AddComponent<AnalyticsUploader>();
  uploader.queue = analytics.get();
  const DeploymentSettings& deployment = DeploymentSettings::Main();
  uploader.settings.url = deployment.analyticsUrl;
  uploader.settings.headers = KeyHeader(deployment.analyticsKey);
  CrashReportSender& sender = uploads.CreateChild("CrashReportSender").AddComponent<CrashReportSender>();
  sender.reports = CrashReporter::LogPendingReports(CrashReportFolder());
  sender.url = deployment.crashReportUrl;
  sender.headers = KeyHeader(deployment.crashReportKey);
}

int GameApp::Run() {
  // A script is read before anything starts, so a typo fails at once.
  std::optional<ScenarioScript> script;
  if (!options.script.empty()) {
    std::string error;
    script = LoadScenario(options.script, error);
    if (!script) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
  }
  if (!Start()) return 1;

  int exitCode = 0;
  if (script) {
    if (options.continueAtLine > 0) {
      Log::Info("scenario " + script->file + ": started again, continuing at line " +
                std::to_string(options.continueAtLine));
    }
    const std::string error = ScenarioRunner(*script, *this).Run(std::max(1, options.continueAtLine));
    if (!error.empty()) {
      std::fprintf(stderr, "%s\n", error.c_str());
      exitCode = 1;
    } else {
      Log::Info("scenario " + script->file + " passed");
    }
  } else if (options.headless) {
    for (int i = 0; i < options.frames.value_or(kDefaultHeadlessFrames); ++i) Frame();
  } else {
    exitCode = RunWindow();
  }
  if (!WriteDumps()) exitCode = 1;
  return exitCode;
}

int GameApp::RunWindow() {
  if (options.frames == 0) return 0;
  loop = std::make_unique<FrameLoop>(*shell);
  loop->SetTargetFrameRate(FrameRate::Target());
  loop->Run([this](double realDelta) {
    host->RunFrame(realDelta);
    loop->SetTargetFrameRate(FrameRate::Target());  // the game may have asked for another rate
    if (options.frames && ++framesRun >= *options.frames) shell->RequestQuit();
  });
  return 0;
}

void GameApp::Frame() { host->RunFrame(FrameSeconds()); }

double GameApp::FrameSeconds() const { return FixedStepDriver::kDefaultStep; }

void GameApp::Layout() { host->Layout(); }

bool GameApp::WriteOutput(const std::string& fileName, std::span<const std::uint8_t> bytes, std::string& whyNot) {
  const std::filesystem::path folder(options.outDir);
  if (!EnsureFolder(folder, &whyNot)) {
    whyNot = "cannot create the output folder " + folder.string() + ": " + whyNot;
    return false;
  }
  if (!WriteFileAtomic(folder / fileName, bytes)) {
    whyNot = "cannot write " + (folder / fileName).string();
    return false;
  }
  return true;
}

bool GameApp::SaveScreenshot(const std::string& name, std::string& whyNot) {
  host->Paint();  // the last frame's draw list is still there to paint
  const Image picture = CaptureScreen(*renderer);
  if (picture.Empty()) {
    whyNot = "the screen could not be read";
    return false;
  }
  return WriteOutput(name + ".png", EncodePng(picture), whyNot);
}

bool GameApp::WriteDumps() {
  auto write = [this](const std::string& fileName, const std::string& text) {
    std::string whyNot;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    if (WriteOutput(fileName, {bytes, text.size()}, whyNot)) return true;
    Log::Error(whyNot);
    return false;
  };
  bool written = true;
  if (options.dumpTree) written = write("tree.txt", DumpVisibleTree(*tree)) && written;
  if (options.dumpPrefs) written = write("prefs.json", prefs->DumpJson() + "\n") && written;
  if (options.dumpAnalytics) {
    std::string lines;
    for (const std::string& line : AnalyticsEvents()) lines += line + "\n";
    written = write("analytics.jsonl", lines) && written;
  }
  return written;
}

std::vector<std::string> GameApp::AnalyticsEvents() { return analytics ? analytics->JsonLines() : std::vector<std::string>{}; }

std::string GameApp::Restart(int line) {
  const std::optional<LocalTime> clockNow = WallClock::Fixed() ? std::optional(WallClock::Now()) : std::nullopt;
  std::vector<std::string> next = RestartArgs(args, line, clockNow);
  next.insert(next.begin(), program);
  Log::Info("scenario: restarting the game, continuing at line " + std::to_string(line));
  return Relaunch(std::move(next));
}

}  // namespace glimmora
