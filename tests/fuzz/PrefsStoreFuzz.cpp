// The preference store opening a damaged database file: the input is the whole prefs.db. The
// store must open (setting a bad file aside), hand out what it holds, and keep what a flush
// reported durable.
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "engine/io/PrefsStore.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace glimmora;
  fuzz::QuietLog();
  const std::filesystem::path folder = fuzz::ScratchFolder() / "data";
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  std::filesystem::create_directories(folder);
  fuzz::WriteInput(folder / "prefs.db", data, size);

  bool durable = false;
  {
    const std::unique_ptr<PrefsStore> store = PrefsStore::OpenInFolder(folder);
    store->ForEach([](const std::string&, const PrefsValue&) {});
    store->SetString("FUZZ_CHECK", "kept");
    durable = store->Flush();
  }
  if (durable && PrefsStore::OpenInFolder(folder)->GetString("FUZZ_CHECK") != "kept") {
    fuzz::Fail("a flushed value is gone after reopening the store");
  }
  return 0;
}
