// The crash test's child: opens the store in the folder named by its argument and flushes, again
// and again, an increasing counter ("counter", continuing from the stored one) with a ~100 KB
// string beside it ("payload"). After each flush it writes the flushed counter to stdout as one
// line, unbuffered, so the test knows what must survive when it kills this process.
#include <unistd.h>

#include <string>

#include "engine/io/PrefsStore.h"
#include "tests/engine/io/crash_child/PrefsCrashPayload.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  auto store = glimmora::PrefsStore::OpenInFolder(argv[1]);
  int counter = store->GetInt("counter");
  // Bounded in case the test is gone without killing it (a closed stdout ends it sooner).
  for (int flushes = 0; flushes < 20000; ++flushes) {
    ++counter;
    store->SetInt("counter", counter);
    store->SetString("payload", glimmora::testkit::PrefsCrashPayload(counter));
    if (!store->Flush()) return 1;
    const std::string line = std::to_string(counter) + "\n";
    if (write(STDOUT_FILENO, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return 1;
  }
  return 0;
}
