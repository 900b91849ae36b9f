#pragma once
// Records stored as JSON: an object whose keys are the field names in declaration order,
// enumerations as their numbers, bools as true/false. Declare a record's fields once, beside the
// struct and in the same namespace:
//
//   struct DataItemCharacter { TypeItem typeItem = TypeItem::skin; int idItem = -1; int idColor = -1; };
//   GLIMMORA_RECORD(DataItemCharacter, typeItem, idItem, idColor)
//
// and both directions follow: ToJson / FromJson below, and nlohmann's to_json / from_json so a
// record can sit inside any ordered_json. Field types: bool, integers, floating point, enums,
// std::string, other records, and std::vector of any of these.
//
// Reading starts from the record's own initialisers, so a missing field keeps its default and
// old stored data stays readable; keys the record does not know are ignored. A field of the wrong
// JSON type, or a number out of the field's range, fails the whole read with a message saying
// which field and why.
//
// A record may also declare `std::string GlimmoraRecordCheck(const Type&)` beside it: the
// reason a well-formed record is unusable (a number naming no slot or table entry), empty when
// it is fine. In a list, such an element is dropped with one error line and the rest is kept.
#include <cmath>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"

namespace glimmora {

// Either the value read or a message saying what failed and where.
template <class T>
class JsonResult {
 public:
  static JsonResult Success(T value) {
    JsonResult result;
    result.value.emplace(std::move(value));
    return result;
  }
  static JsonResult Failure(std::string error) {
    JsonResult result;
    result.error = std::move(error);
    return result;
  }

  bool Ok() const { return value.has_value(); }
  explicit operator bool() const { return Ok(); }
  // Only when Ok().
  T& Value() { return *value; }
  const T& Value() const { return *value; }
  // Empty when Ok().
  const std::string& Error() const { return error; }

 private:
  std::optional<T> value;
  std::string error;
};

namespace json_detail {

using Json = nlohmann::ordered_json;

// Doubles this far out (halfway past the largest float) round to infinity as floats.
inline constexpr double kFloatRoundsToInfinity = 0x1.ffffffp127;

// Parses text, reading bytes that are not UTF-8 as U+FFFD; none with `error` set when it is
// not JSON.
std::optional<Json> Parse(std::string_view text, std::string& error);

// "field <path>: expected <what>, found <type>" (without "field" at the top level).
std::string TypeError(const std::string& path, std::string_view expected, const Json& found);
std::string RangeError(const std::string& path, const Json& found);

inline std::string FieldPath(const std::string& path, const char* name) {
  return path.empty() ? std::string(name) : path + "." + name;
}

struct IgnoreField {
  template <class Member>
  void operator()(const char*, Member) const {}
};

template <class T>
concept Record = requires(const T* record) { GlimmoraRecordFields(record, IgnoreField{}); };

template <class T>
concept CheckedRecord = requires(const T& record) {
  { GlimmoraRecordCheck(record) } -> std::convertible_to<std::string>;
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
Json ToValue(const T& value) {
  if constexpr (Record<T>) {
    Json object = Json::object();
    GlimmoraRecordFields(&value, [&](const char* name, auto member) { object[name] = ToValue(value.*member); });
    return object;
  } else if constexpr (IsVector<T>::value) {
    Json array = Json::array();
    for (const auto& element : value) array.push_back(ToValue(element));
    return array;
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<std::underlying_type_t<T>>(value);
  } else if constexpr (std::is_same_v<T, float>) {
    return ShortestDouble(value);
  } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
    return value;
  } else {
    static_assert(sizeof(T) == 0, "field type not supported in JSON records");
  }
}

template <class T>
bool ReadInteger(const Json& json, T& out, const std::string& path, std::string& error) {
  bool inRange = false;
  if (json.is_number_unsigned()) {
    const auto number = json.get<std::uint64_t>();
    inRange = std::in_range<T>(number);
    out = static_cast<T>(number);
  } else if (json.is_number_integer()) {
    const auto number = json.get<std::int64_t>();
    inRange = std::in_range<T>(number);
    out = static_cast<T>(number);
  } else {
    error = TypeError(path, "integer", json);
    return false;
  }
  if (!inRange) error = RangeError(path, json);
  return inRange;
}

template <class T>
bool FromValue(const Json& json, T& out, const std::string& path, std::string& error) {
  if constexpr (Record<T>) {
    if (!json.is_object()) {
      error = TypeError(path, "object", json);
      return false;
    }
    bool ok = true;
    GlimmoraRecordFields(&out, [&](const char* name, auto member) {
      if (!ok) return;
      const auto field = json.find(name);
      if (field != json.end()) ok = FromValue(*field, out.*member, FieldPath(path, name), error);
    });
    return ok;
  } else if constexpr (IsVector<T>::value) {
    if (!json.is_array()) {
      error = TypeError(path, "array", json);
      return false;
    }
    out.clear();
    for (std::size_t i = 0; i < json.size(); ++i) {
      typename T::value_type element{};
      const std::string elementPath = path + "[" + std::to_string(i) + "]";
      if (!FromValue(json[i], element, elementPath, error)) return false;
      if constexpr (CheckedRecord<typename T::value_type>) {
        if (const std::string problem = GlimmoraRecordCheck(element); !problem.empty()) {
          Log::Error("json: dropped " + (elementPath.front() == '[' ? "element " + elementPath : elementPath) + ": " + problem);
          continue;
        }
      }
      out.push_back(std::move(element));
    }
    return true;
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> number{};
    if (!ReadInteger(json, number, path, error)) return false;
    out = static_cast<T>(number);
    return true;
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!json.is_boolean()) {
      error = TypeError(path, "true or false", json);
      return false;
    }
    out = json.get<bool>();
    return true;
  } else if constexpr (std::is_integral_v<T>) {
    return ReadInteger(json, out, path, error);
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!json.is_number()) {
      error = TypeError(path, "number", json);
      return false;
    }
    const double number = json.get<double>();
    if (std::is_same_v<T, float> && std::fabs(number) >= kFloatRoundsToInfinity) {
      error = RangeError(path, json);
      return false;
    }
    out = static_cast<T>(number);
    return true;
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!json.is_string()) {
      error = TypeError(path, "string", json);
      return false;
    }
    out = json.get<std::string>();
    return true;
  } else {
    static_assert(sizeof(T) == 0, "field type not supported in JSON records");
  }
}

// Compact text; invalid UTF-8 in strings is written as U+FFFD instead of failing.
std::string Dump(const Json& json);

template <class T>
void ReadOrThrow(const Json& json, T& out) {
  std::string error;
  if (!FromValue(json, out, "", error)) throw Json::type_error::create(302, error, &json);
}

}  // namespace json_detail

// The record (or list of records) as compact JSON, keys in declaration order.
template <class T>
std::string ToJson(const T& record) {
  return json_detail::Dump(json_detail::ToValue(record));
}

// Reads a record (or list of records) from JSON text. Never throws: text that is not JSON, or a
// field of the wrong type, gives a failure whose message says what failed and where.
template <class T>
JsonResult<T> FromJson(std::string_view text) {
  std::string error;
  std::optional<json_detail::Json> json = json_detail::Parse(text, error);
  if (!json) return JsonResult<T>::Failure(std::move(error));
  T value{};
  if (!json_detail::FromValue(*json, value, "", error)) return JsonResult<T>::Failure(std::move(error));
  return JsonResult<T>::Success(std::move(value));
}

}  // namespace glimmora

// One visit per listed field, in order; the preprocessor rescans below allow up to 256 fields.
#define GLIMMORA_RECORD_PARENS ()
#define GLIMMORA_RECORD_EXPAND(...) GLIMMORA_RECORD_EXPAND3(GLIMMORA_RECORD_EXPAND3(GLIMMORA_RECORD_EXPAND3(GLIMMORA_RECORD_EXPAND3(__VA_ARGS__))))
#define GLIMMORA_RECORD_EXPAND3(...) GLIMMORA_RECORD_EXPAND2(GLIMMORA_RECORD_EXPAND2(GLIMMORA_RECORD_EXPAND2(GLIMMORA_RECORD_EXPAND2(__VA_ARGS__))))
#define GLIMMORA_RECORD_EXPAND2(...) GLIMMORA_RECORD_EXPAND1(GLIMMORA_RECORD_EXPAND1(GLIMMORA_RECORD_EXPAND1(GLIMMORA_RECORD_EXPAND1(__VA_ARGS__))))
#define GLIMMORA_RECORD_EXPAND1(...) __VA_ARGS__
#define GLIMMORA_RECORD_VISIT_ALL(Type, field, ...) \
  visit(#field, &Type::field);                      \
  __VA_OPT__(GLIMMORA_RECORD_VISIT_AGAIN GLIMMORA_RECORD_PARENS(Type, __VA_ARGS__))
#define GLIMMORA_RECORD_VISIT_AGAIN() GLIMMORA_RECORD_VISIT_ALL

// Declares the fields of a record, in the order they are stored. Use at namespace scope, in the
// record's own namespace (the functions are found by argument-dependent lookup).
#define GLIMMORA_RECORD(Type, ...)                                                     \
  template <class Visit>                                                               \
  void GlimmoraRecordFields(const Type*, Visit&& visit) {                              \
    GLIMMORA_RECORD_EXPAND(GLIMMORA_RECORD_VISIT_ALL(Type, __VA_ARGS__))               \
  }                                                                                    \
  inline void to_json(nlohmann::ordered_json& json, const Type& record) {              \
    json = ::glimmora::json_detail::ToValue(record);                                   \
  }                                                                                    \
  inline void from_json(const nlohmann::ordered_json& json, Type& record) {            \
    ::glimmora::json_detail::ReadOrThrow(json, record);                                \
  }
