/*
 * Pins down the stored JSON form of records and how reading it back behaves. Sample records are
 * declared with GLIMMORA_RECORD, then written with ToJson and read with FromJson, which returns a
 * result holding either the record or an error message instead of throwing. The tests cover exact
 * text, defaults for missing fields, error messages that name the failing field, repair of invalid
 * UTF-8 and exact float round trips. The last one uses the same records directly through
 * nlohmann's own conversions, where failures do throw.
 */
#include "engine/io/Json.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

namespace glimmora::jsontest {

// Stored as its number, so hair is written as 1. Reordering the values would change the meaning of
// records already saved.
enum class TypeItem { skin, hair, dress };

struct DataItemCharacter {
  TypeItem typeItem = TypeItem::skin;
  int idItem = -1;
  int idColor = -1;
};
// The names listed here become the JSON keys, and the tests expect them in this order.
GLIMMORA_RECORD(DataItemCharacter, typeItem, idItem, idColor)

struct DataItemAlbum {
  std::vector<DataItemCharacter> dataItems;
  std::string nameItem = "New Avatar";
  bool isNew = true;
  int rotate = 0;
};
GLIMMORA_RECORD(DataItemAlbum, dataItems, nameItem, isNew, rotate)

// Every other kind of field: floats, wide and narrow integers, plain lists, lists of lists.
struct DataMixed {
  float second = 0;
  double exact = 0;
  std::int64_t timeDisable = 0;
  // Must be written as a number, not a character: 255 is the largest value accepted and 256 is
  // refused.
  std::uint8_t level = 0;
  std::vector<std::string> names{};
  std::vector<std::vector<int>> grid{};
};
GLIMMORA_RECORD(DataMixed, second, exact, timeDisable, level, names, grid)

template <class T>
void ExpectStoredAs(const T& record, const std::string& expected) {
  SCOPED_TRACE(expected);
  EXPECT_EQ(ToJson(record), expected);
  // The record read back is compared by writing it again, so record types need no equality
  // operator.
  JsonResult<T> back = FromJson<T>(expected);
  ASSERT_TRUE(back) << back.Error();
  EXPECT_EQ(ToJson(back.Value()), expected);
}

TEST(Json, RecordsAreStoredWithKeysInDeclarationOrderAndReadBack) {
  ExpectStoredAs(DataItemCharacter{TypeItem::hair, 4, 2}, R"({"typeItem":1,"idItem":4,"idColor":2})");
  ExpectStoredAs(DataItemAlbum{}, R"({"dataItems":[],"nameItem":"New Avatar","isNew":true,"rotate":0})");
  // Quotes inside a string are escaped, while the accented letter is written as plain UTF-8.
  ExpectStoredAs(DataItemAlbum{{{TypeItem::skin, 2, -1}, {TypeItem::dress, 7, 3}}, "Émilie \"Mimi\"", false, 180},
                 R"({"dataItems":[{"typeItem":0,"idItem":2,"idColor":-1},{"typeItem":2,"idItem":7,"idColor":3}],)"
                 R"("nameItem":"Émilie \"Mimi\"","isNew":false,"rotate":180})");
  ExpectStoredAs(std::vector<DataItemCharacter>{{TypeItem::dress, 1, 0}}, R"([{"typeItem":2,"idItem":1,"idColor":0}])");
  ExpectStoredAs(DataMixed{0.5f, 0.1, 1700000000123, 255, {"a", ""}, {{1, 2}, {}}},
                 R"({"second":0.5,"exact":0.1,"timeDisable":1700000000123,"level":255,"names":["a",""],"grid":[[1,2],[]]})");
}

TEST(Json, MissingFieldsKeepTheRecordsDefaultsAndUnknownKeysAreIgnored) {
  // Defaults apply at each level: the nested item gives only idItem, so its typeItem stays skin
  // and its idColor stays -1. The unknown key holds an object, which has to be skipped whole.
  JsonResult<DataItemAlbum> album = FromJson<DataItemAlbum>(R"({"rotate":180,"dataItems":[{"idItem":3}],"later":{"x":1}})");
  ASSERT_TRUE(album) << album.Error();
  EXPECT_EQ(album.Value().rotate, 180);
  EXPECT_EQ(album.Value().nameItem, "New Avatar");
  EXPECT_TRUE(album.Value().isNew);
  ASSERT_EQ(album.Value().dataItems.size(), 1u);
  EXPECT_EQ(album.Value().dataItems[0].typeItem, TypeItem::skin);
  EXPECT_EQ(album.Value().dataItems[0].idItem, 3);
  EXPECT_EQ(album.Value().dataItems[0].idColor, -1);

  EXPECT_EQ(ToJson(FromJson<DataItemAlbum>("{}").Value()), ToJson(DataItemAlbum{}));
}

TEST(Json, MalformedTextAndWrongTypesFailWithAMessageSayingWhere) {
  struct Case {
    std::string text;
    std::string error;
  };
  // Type errors carry the path to the value, with list positions counted from zero, so
  // dataItems[1] is the second item. A value that is itself the whole document has no path.
  // 4294967296 is 2^32, which a plain cast to a 32-bit int would turn into 0, and 1e400 is too
  // large even for a double, so it fails while parsing.
  const Case cases[] = {
      {"", "parse error at line 1, column 1"},
      {R"({"rotate":)", "parse error"},
      {R"({"rotate":1}garbage)", "parse error"},
      {"[]", "expected object, found array"},
      {R"({"rotate":"90"})", "field rotate: expected integer, found string"},
      {R"({"rotate":1.5})", "field rotate: expected integer, found number"},
      {R"({"rotate":null})", "field rotate: expected integer, found null"},
      {R"({"rotate":4294967296})", "field rotate: number 4294967296 is out of range"},
      {R"({"rotate":1e400})", "number overflow parsing '1e400'"},
      {R"({"isNew":1})", "field isNew: expected true or false, found number"},
      {R"({"nameItem":7})", "field nameItem: expected string, found number"},
      {R"({"dataItems":{}})", "field dataItems: expected array, found object"},
      {R"({"dataItems":[{},{"typeItem":"hair"}]})", "field dataItems[1].typeItem: expected integer, found string"},
      {R"({"dataItems":[{},7]})", "field dataItems[1]: expected object, found number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Parsing an empty text only gives the variable a failed result to start from; it is declared
    // outside the macro so that the checks after it can use it.
    JsonResult<DataItemAlbum> result = FromJson<DataItemAlbum>("");
    ASSERT_NO_THROW(result = FromJson<DataItemAlbum>(c.text));
    EXPECT_FALSE(result);
    // A substring search, because the parser's own messages have more text around the part that
    // matters.
    EXPECT_NE(result.Error().find(c.error), std::string::npos) << result.Error();
  }

  EXPECT_EQ(FromJson<DataMixed>(R"({"level":256})").Error(), "field level: number 256 is out of range");
  // 1e39 fits a double but exceeds the largest float, about 3.4e38, so the range check has to be
  // against the field's own type.
  EXPECT_EQ(FromJson<DataMixed>(R"({"second":1e39})").Error(), "field second: number 1e+39 is out of range");
  EXPECT_EQ(FromJson<DataMixed>(R"({"grid":[[1],[2,true]]})").Error(), "field grid[1][1]: expected integer, found boolean");
}

TEST(Json, BytesThatAreNotUtf8ReadAsReplacementCharactersAndTheRecordIsKept) {
  struct Case {
    std::string stored;
    std::string name;
  };
  // Each byte that cannot belong to a valid sequence becomes its own U+FFFD, which is EF BF BD in
  // UTF-8. The overlong pair therefore gives two and the three-byte surrogate gives three.
  const Case cases[] = {
      {"Mimi\xff", "Mimi\xEF\xBF\xBD"},
      {"\xC3", "\xEF\xBF\xBD"},                       // cut off
      {"\xC0\xAF!", "\xEF\xBF\xBD\xEF\xBF\xBD!"},   // overlong
      {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // a surrogate
      {"\xC3\xA9\xF0\x9F\x98\x80", "\xC3\xA9\xF0\x9F\x98\x80"},  // well-formed stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The stored bytes sit right before the closing quote, so a cut-off sequence such as C3 must
    // not swallow it; rotate still reading 180 shows that the rest of the text was parsed intact.
    JsonResult<DataItemAlbum> read = FromJson<DataItemAlbum>(R"({"nameItem":")" + c.stored + R"(","rotate":180})");
    ASSERT_TRUE(read) << read.Error();
    EXPECT_EQ(read.Value().nameItem, c.name);
    EXPECT_EQ(read.Value().rotate, 180);
  }
}

TEST(Json, FloatsRoundTripExactlyInTheirShortestForm) {
  // ±7.038531e-26 are the only floats whose shortest form, read as a double, rounds to a
  // different float (found by checking all of them); they must be written in full instead.
  const float values[] = {0.1f, 1e-7f, 123456.789f, -2.5f, 3.0f, 1e-45f, 3.4028235e38f, 16777216.0f, 7.038531e-26f};
  // The values include the smallest subnormal float, the largest finite one, and 2^24, above which
  // floats no longer hold every whole number.
  for (float value : values) {
    SCOPED_TRACE(value);
    const std::string text = ToJson(DataMixed{.second = value});
    JsonResult<DataMixed> back = FromJson<DataMixed>(text);
    ASSERT_TRUE(back) << back.Error();
    // Comparing bits demands the very same float, with no tolerance.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(back.Value().second), std::bit_cast<std::uint32_t>(value));
    EXPECT_EQ(ToJson(back.Value()), text);
  }
  // The prefix runs on past the comma, so extra digits such as 0.10000000149 would fail.
  EXPECT_EQ(ToJson(DataMixed{.second = 0.1f}).substr(0, 15), R"({"second":0.1,")");
  EXPECT_EQ(ToJson(DataMixed{.second = 1e-7f}).substr(0, 17), R"({"second":1e-07,")");
  EXPECT_EQ(FromJson<DataMixed>(R"({"second":3})").Value().second, 3.0f);  // a whole number is a float too
}

TEST(Json, RecordsNestInsideOtherJsonThroughNlohmannsHooks) {
  // The ordered variant keeps keys in insertion order; plain nlohmann::json would sort them and
  // the expected text would not match.
  nlohmann::ordered_json document;
  document["home"] = DataItemAlbum{{{TypeItem::hair, 4, 2}}, "Mine", false, 0};
  EXPECT_EQ(document.dump(),
            R"({"home":{"dataItems":[{"typeItem":1,"idItem":4,"idColor":2}],"nameItem":"Mine","isNew":false,"rotate":0}})");
  EXPECT_EQ(document["home"].get<DataItemAlbum>().nameItem, "Mine");
  // nlohmann's own get<>() reports a failure the way it always does, by its exception.
  document["home"]["rotate"] = "left";
  EXPECT_THROW(document["home"].get<DataItemAlbum>(), nlohmann::ordered_json::type_error);
}

}  // namespace glimmora::jsontest
