#pragma once
// A handle of one cloud service (analytics, crash reports, push messages, remote values). They
// share one client that must pass a dependency check first; SdkServiceManager hands each handle
// the check's result.
namespace glimmora {

enum class DependencyStatus {
  Available,
  UnavailableHttp,        // the HTTP stack could not start
  UnavailableDataFolder,  // the persistent data folder cannot be written
  UnavailableOther,       // any other reason; also what a handle holds before the check has run
};

const char* DependencyStatusName(DependencyStatus status);

class ISdkService {
 public:
  virtual ~ISdkService() = default;
  virtual void InitSdkService(DependencyStatus result) = 0;
};

}  // namespace glimmora
