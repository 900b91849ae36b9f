#pragma once
// Why an HTTP request did not succeed, for the device log.
#include <string>

#include "engine/net/HttpClient.h"

namespace glimmora {

inline std::string HttpFailure(const HttpResponse& answer) {
  return answer.error.empty() ? "the server answered " + std::to_string(answer.status) : answer.error;
}

}  // namespace glimmora
