#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "utils/BoundedJson.h"
#include "utils/Errors.h"

namespace abacor {
namespace {

std::string nested(int depth) {
  return std::string(depth, '[') + "1" + std::string(depth, ']');
}

std::vector<std::uint8_t> nestedCbor(int depth) {
  std::vector<std::uint8_t> bytes(depth, 0x81);  // an array of one element, `depth` times
  bytes.push_back(0x01);
  return bytes;
}

TEST(BoundedJson, ValuesUpToTheDepthLimitAreRead) {
  EXPECT_EQ(BoundedJson::parse(R"({"a":[1,{"b":null}]})"), nlohmann::json::parse(R"({"a":[1,{"b":null}]})"));
  EXPECT_EQ(BoundedJson::parse(nested(BoundedJson::MAX_DEPTH)), nlohmann::json::parse(nested(64)));
  EXPECT_EQ(BoundedJson::fromCbor(nestedCbor(BoundedJson::MAX_DEPTH)),
            nlohmann::json::from_cbor(nestedCbor(BoundedJson::MAX_DEPTH)));
}

// 300,000 levels would overflow the stack of any recursive copy: they are refused at the
// first level too many, in as little time as the text takes to read.
TEST(BoundedJson, DeeperValuesAreRefusedBeforeTheyAreBuilt) {
  for (int depth : {BoundedJson::MAX_DEPTH + 1, 300000}) {
    try {
      BoundedJson::parse(nested(depth));
      ADD_FAILURE() << depth;
    } catch (const Error& e) {
      EXPECT_STREQ(e.what(), "The JSON text nests deeper than 64 levels.");
    }
    try {
      BoundedJson::fromCbor(nestedCbor(depth));
      ADD_FAILURE() << depth;
    } catch (const Error& e) {
      EXPECT_STREQ(e.what(), "The CBOR data nests deeper than 64 levels.");
    }
  }
  std::string objects;
  for (int i = 0; i <= BoundedJson::MAX_DEPTH; ++i) objects += R"({"a":)";
  EXPECT_THROW(BoundedJson::parse(objects + "1" + std::string(BoundedJson::MAX_DEPTH + 1, '}')), Error);
}

TEST(BoundedJson, MalformedInputRaisesTheReadersOwnError) {
  EXPECT_THROW(BoundedJson::parse("[1,"), nlohmann::json::parse_error);
  EXPECT_THROW(BoundedJson::parse("[1] x"), nlohmann::json::parse_error);
  EXPECT_THROW(BoundedJson::fromCbor(std::vector<std::uint8_t>{0x82, 0x01}), nlohmann::json::parse_error);
}

}  // namespace
}  // namespace abacor
