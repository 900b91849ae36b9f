/*
 * Picks a source, reads it without blocking the main thread, and hands the boolean values found to
 * the registered switches. InitSdkService must run first, since it sets the source that
 * FetchRemoteConfig needs. Fetch then brings each kind of source to the same pair of values and
 * error text, stores it in lastFetch and passes on to activation, which copies good values to
 * active and applies them.
 */
#include "game/services/RemoteConfigHandle.h"

#include <utility>

#include "engine/assets/AssetLoader.h"
#include "engine/core/Async.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/PrefsStore.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/WallClock.h"
#include "game/services/DeploymentSettings.h"
#include "game/services/ServiceOptions.h"

namespace glimmora {
namespace {

using Json = nlohmann::json;

bool IsUrl(const std::string& text) { return text.starts_with("http://") || text.starts_with("https://"); }

// A yes/no value as remote documents write them: true/false, 1/0, or those as text.
std::optional<bool> ReadSwitch(const Json& value) {
  if (value.is_boolean()) return value.get<bool>();
  // Only whole numbers count: 2 and 1.0 both give no value. The text forms below are matched
  // exactly, so "True" gives none either.
  if (value.is_number_integer() && (value == 0 || value == 1)) return value == 1;
  if (value.is_string()) {
    const std::string& text = value.get_ref<const std::string&>();
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
  }
  return std::nullopt;
}

// The document's values, or why it cannot be used.
std::pair<Json, std::string> ParseDocument(const std::optional<std::string>& text) {
  if (!text) return {Json(), "nothing could be read"};
  // The false turns parse exceptions off: malformed text yields a discarded value, which fails the
  // object check below just as an array or a bare number does.
  Json document = Json::parse(*text, nullptr, false);
  if (!document.is_object()) return {Json(), "not a JSON object of keys and values"};
  return {std::move(document), ""};
}

std::pair<Json, std::string> ReadAnswer(const HttpResponse& response) {
  if (response.Ok()) return ParseDocument(response.body);
  return {Json(), response.error.empty() ? "the server answered " + std::to_string(response.status) : response.error};
}

// A file's text, or the bundled document's, read on the background worker.
AsyncResult<std::optional<std::string>> ReadLocal(const RemoteConfigSource& source) {
  if (source.kind == RemoteConfigSource::Kind::File) {
    // The path is copied into the task, so the worker does not depend on the caller's source
    // staying alive.
    return RunAsync([file = source.where] { return ReadTextFile(file); });
  }
  return AssetLoader::Main().LoadTextAsync(RemoteConfigHandle::kBundledPath);
}

std::string Describe(const RemoteConfigSource& source) {
  switch (source.kind) {
    case RemoteConfigSource::Kind::Url: return source.where;
    case RemoteConfigSource::Kind::File: return "file " + source.where;
    case RemoteConfigSource::Kind::Bundled: return "the bundled values";
  }
  return "";
}

}  // namespace

std::optional<RemoteConfigSource> RemoteConfigSource::ForThisRun() {
  // An option given for this run wins over the deployment URL, and the bundled document is used
  // when neither is set. "none" therefore turns fetching off even where a deployment URL exists.
  if (const std::optional<std::string>& chosen = ServiceOptions::remoteConfigSource) {
    if (*chosen == "none") return std::nullopt;
    return RemoteConfigSource{.kind = IsUrl(*chosen) ? Kind::Url : Kind::File, .where = *chosen};
  }
  const std::string& url = DeploymentSettings::Main().remoteConfigUrl;
  if (!url.empty()) return RemoteConfigSource{.kind = Kind::Url, .where = url};
  return RemoteConfigSource{};
}

void RemoteConfigHandle::InitSdkService(DependencyStatus result) {
  dependencyStatus = result;
  // Returning here leaves app unset, so a later FetchRemoteConfig does nothing as well.
  if (result != DependencyStatus::Available) {
    Log::Error(std::string("remote configuration: the services' client is not available: ") +
               DependencyStatusName(result));
    return;
  }
  app = RemoteConfigSource::ForThisRun();
  if (!app) Log::Info("remote configuration: no source this run");
  // No defaults are registered: every value comes from the source.
  active = Json::object();
  FetchRemoteConfig([] {});
}

void RemoteConfigHandle::FetchRemoteConfig(std::function<void()> onDone) {
  // Without a source onDone is dropped, not called, so a caller cannot count on hearing back.
  if (!app) return;
  StartRoutine(Fetch(*app, std::move(onDone)), "fetchRemoteConfig");
}

// Both parameters are taken by value because they must live in the coroutine across its waits; a
// change to app does not affect a fetch already running.
Routine RemoteConfigHandle::Fetch(RemoteConfigSource source, std::function<void()> onDone) {
  // Each wait is on a named result: no temporary lives across a suspension.
  std::pair<Json, std::string> read;
  if (source.kind == RemoteConfigSource::Kind::Url) {
    const AsyncResult<HttpResponse> pending =
        HttpClient::Get({.url = source.where, .timeoutSeconds = fetchTimeoutSeconds});
    const HttpResponse& response = co_await pending;
    read = ReadAnswer(response);
  } else {
    const AsyncResult<std::optional<std::string>> pending = ReadLocal(source);
    const std::optional<std::string>& text = co_await pending;
    read = ParseDocument(text);
  }
  // Empty error text is what marks success, so each failing path above has to supply a reason. On
  // failure values is null.
  lastFetch = {.success = read.second.empty(), .error = read.second, .values = std::move(read.first)};
  lastFetchTime = FormatLocalTime(WallClock::Now());
  if (!lastFetch.success) {
    Log::Error("remote configuration: fetching from " + Describe(source) + " failed: " + lastFetch.error +
               "; nothing is applied");
  }
  // Called after a failure too, so that onDone still runs; the success check is made inside.
  ActivateRetrievedRemoteConfigValues(std::move(onDone));
}

void RemoteConfigHandle::ActivateRetrievedRemoteConfigValues(std::function<void()> onDone) {
  if (lastFetch.success) {
    // Copied, not moved, so activating again without a new fetch still finds the values. After a
    // failed fetch, active keeps what an earlier one brought.
    active = lastFetch.values;
    Apply();
  }
  if (onDone) onDone();
}

void RemoteConfigHandle::Apply() {
  Log::Info("Remote data loaded and ready (last fetch time " + lastFetchTime + ").");
  for (const RemoteSwitch& remote : switches) {
    const auto it = active.find(remote.key);
    // A missing key and an unreadable value both end up as no value; the iterator is checked again
    // below to tell them apart in the log. One bad key skips only its own switch, and the rest are
    // still applied.
    const std::optional<bool> value = it == active.end() ? std::nullopt : ReadSwitch(*it);
    if (!value) {
      Log::Error("remote configuration: " + remote.key + (it == active.end() ? " is missing" : " is not a yes/no value") +
                 "; it keeps its state");
      continue;
    }
    remote.apply(*value);
  }
  // A switch turned off removes its key without a flush: made durable here, so a kill right
  // after cannot bring the old value back.
  PrefsStore::Main().Flush();
}

}  // namespace glimmora
