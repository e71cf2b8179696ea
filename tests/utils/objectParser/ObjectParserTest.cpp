/*
 * Checks how JSON text is copied into typed settings objects and how such objects are described
 * and written back. The parser reads the whole text first, then walks its keys against the
 * target's property table, converts values by type name and assigns them, while nested sections
 * are filled in place. A problem becomes a log line in lenient mode and an exception in strict
 * mode. The fixture reads both effects through recorders whose take() is checked step by step, so
 * the order of calls within a case matters. The last cases cover the class tables and the plain
 * JSON helpers.
 */
#include <gtest/gtest.h>

#include "calculator/data/settings/SettingsModel.h"
#include "calculator/support/EventRecorder.h"
#include "support/LogCapture.h"
#include "utils/objectParser/ClassUtil.h"
#include "utils/objectParser/ObjUtil.h"
#include "utils/objectParser/ObjectParser.h"
#include "utils/objectParser/ObjectParserConversionFun.h"
#include "utils/objectParser/PropertyTable.h"

namespace abacor {
namespace {

using nlohmann::json;

struct ParserFixture : ::testing::Test {
  LogCapture log;
  ObjectParser parser;
  SettingsModel settings;
  EventRecorder events;

  ParserFixture() {
    // Registers the conversion from a name such as "GRAD" to the AngleUnit object; without it such
    // a text is refused, as the bare parser further down shows.
    ObjectParserConversionFun::extend(parser, {&AngleUnit::TYPE});
    events.listen(settings.math(), {"defaultAngleUnitChange", "lenientBracketCheckingChange",
                                    "numberAllowLeadingExpChange", "numberAllowSoloRadixChange"});
    events.listen(settings.ui().theme(), {"nameChange", "styleNameChange", "colorSchemeNameChange"});
  }
};

TEST_F(ParserFixture, SectionsAreFilledInPlaceAndOnlyGivenKeysAnnounce) {
  parser.parseJSONTo(R"({"formatVersion": 3004, "math": {"lenientBracketChecking": false}})", settings);
  // False is already the default, as the JSON written in the last case shows, yet the change is
  // announced: the event follows the assignment, not a difference in value.
  EXPECT_EQ(events.take(), Names{"lenientBracketCheckingChange"});
  EXPECT_FALSE(settings.math().lenientBracketChecking());

  // A section given something other than an object is skipped silently, with neither an event nor
  // a warning, and keeps its content.
  parser.parseJSONTo(R"({"ui": 5, "general": [1], "math": "x"})", settings);
  EXPECT_TRUE(events.take().empty());
  EXPECT_TRUE(log.take().empty());

  parser.parseJSONTo(
      R"({"ui": {"theme": {"colorSchemeName": "solarized-light"}}, "math": {"defaultAngleUnit": "GRAD"}})",
      settings);
  EXPECT_EQ(settings.ui().theme().colorSchemeName(), "solarized-light");
  EXPECT_EQ(settings.math().defaultAngleUnit(), &AngleUnit::GRAD);
  // The "math" event comes first although the text names "ui" first, because nlohmann::json keeps
  // object keys sorted.
  EXPECT_EQ(events.take(), (Names{"defaultAngleUnitChange", "colorSchemeNameChange"}));
}

TEST_F(ParserFixture, LenientProblemsAreWarningsAndTheOtherKeysApply) {
  parser.parseJSONTo(R"({"ui": {"foo": 1}, "math": {"a": 1, "foo": 2, "numberAllowSoloRadix": true,
                         "lenientBracketChecking": "yes"}, "formatVersion": 1})",
                     settings);
  EXPECT_TRUE(settings.math().numberAllowSoloRadix());
  EXPECT_FALSE(settings.math().lenientBracketChecking());
  // The warnings follow the sorted keys, not the text: the "math" ones before the "ui" one, and
  // "a", "foo", "lenientBracketChecking" within "math". The valid "numberAllowSoloRadix" comes
  // after three failures and is still applied.
  EXPECT_EQ(log.take(), (std::vector<std::string>{
                            "ObjectParser: Property \"MathSettings.a\" doesn't exist.",
                            "ObjectParser: Property \"MathSettings.foo\" doesn't exist.",
                            "ObjectParser: Failed to parse property \"MathSettings.lenientBracketChecking\": "
                            "Expected a value of type Boolean, got string.",
                            "ObjectParser: Property \"UISettings.foo\" doesn't exist.",
                        }));
}

TEST_F(ParserFixture, ReadOnlyPropertiesAreProblemsUnlessTheTargetRemovesThem) {
  // A plain section has no custom hook, so a read-only key reaches the copy.
  struct Constant final : IObjectParserTarget {
    std::int32_t version() const { return 7; }
    const ClassInfo& classInfo() const override {
      // Static because classInfo() returns a reference that has to outlive the call. The null
      // setter in the table is what makes the property read-only.
      static const ClassInfo INFO(
          "Constant", "abacor::Constant",
          PropertyTable<Constant>().int32("formatVersion", &Constant::version, nullptr).build());
      return INFO;
    }
  } constant;
  parser.parseJSONTo(R"({"formatVersion": 1})", constant);
  EXPECT_EQ(log.take(),
            std::vector<std::string>{"ObjectParser: Property \"Constant.formatVersion\" is read-only."});
  // The versioned settings model removes its "formatVersion" before the copy.
  parser.parseJSONTo(R"({"formatVersion": 1})", settings);
  EXPECT_TRUE(log.take().empty());
}

TEST_F(ParserFixture, StrictModeStopsAtTheFirstProblemWithTargetAndKey) {
  parser.setStrict(true);
  try {
    parser.parseJSONTo(R"({"math": {"lenientBracketChecking": true, "zzz": 1}})", settings);
    FAIL();
  } catch (const ObjectParserError& e) {
    // The strict message leaves out the property name that the lenient log line contains; the
    // error carries target and key as fields instead. The target is the nested section, not the
    // settings object passed in.
    EXPECT_STREQ(e.what(), "Property doesn't exist.");
    EXPECT_EQ(e.target(), &settings.math());
    EXPECT_EQ(e.property(), "zzz");
  }
  // "lenientBracketChecking" sorts before "zzz", so it was assigned before the exception. Nothing
  // is rolled back.
  EXPECT_TRUE(settings.math().lenientBracketChecking()) << "keys before the problem stay applied";
  try {
    parser.parseJSONTo(R"({"math": {"numberAllowLeadingExp": 1}})", settings);
    FAIL();
  } catch (const ObjectParserError& e) {
    EXPECT_STREQ(e.what(), "Failed to parse property: Expected a value of type Boolean, got number.");
  }
}

TEST_F(ParserFixture, EnumerationNamesConvertExactlyAndUnknownNamesKeepTheSafeDefault) {
  parser.parseJSONTo(R"({"formatVersion": 3004, "math": {"defaultAngleUnit": "RADIAN"}})", settings);
  EXPECT_EQ(settings.math().defaultAngleUnit(), &AngleUnit::RADIAN);
  parser.parseJSONTo(R"({"math": {"defaultAngleUnit": "degree"}})", settings);
  // The unit was RADIAN before this call, so DEGREE shows that an unknown name sets the default
  // instead of leaving the old value. Names are case-sensitive, and the wrong one costs one log
  // line.
  EXPECT_EQ(settings.math().defaultAngleUnit(), &AngleUnit::DEGREE);
  EXPECT_EQ(log.take().size(), 1u);

  ObjectParser bare;  // without the conversion, a text is no angle unit
  bare.parseJSONTo(R"({"math": {"defaultAngleUnit": "GRAD"}})", settings);
  // Here the value is refused before any assignment, so DEGREE is simply what the previous step
  // left.
  EXPECT_EQ(settings.math().defaultAngleUnit(), &AngleUnit::DEGREE);
  EXPECT_EQ(log.take(), std::vector<std::string>{
                            "ObjectParser: Failed to parse property \"MathSettings.defaultAngleUnit\": "
                            "Expected a value of type AngleUnit, got string."});
}

TEST_F(ParserFixture, ConversionsKeepTheFirstRegistered) {
  ObjectParser p;
  p.addConversion("Boolean", [](const json&) -> std::any { return true; });
  // A second registration for the same type name is ignored, so the conversion that gives true
  // stays in force.
  p.addConversion("Boolean", [](const json&) -> std::any { return false; });
  EXPECT_TRUE(p.hasConversion("Boolean"));
  // The number 0 would be refused as a Boolean without a conversion. Getting true from it proves
  // that the first function ran.
  p.parseJSONTo(R"({"math": {"numberAllowSoloRadix": 0}})", settings);
  EXPECT_TRUE(settings.math().numberAllowSoloRadix());
  p.removeConversion("Boolean");
  EXPECT_FALSE(p.hasConversion("Boolean"));
}

TEST_F(ParserFixture, SyntaxErrorsCopyNothingAndReviversRewriteValues) {
  // The text lacks its last closing brace. Parsing fails before the copy starts, so even the
  // complete "math" part is not applied.
  EXPECT_THROW(parser.parseJSONTo(R"({"math": {"numberAllowSoloRadix": true})", settings), json::parse_error);
  EXPECT_TRUE(events.take().empty());
  parser.parseJSONTo(R"({"math": {"numberAllowSoloRadix": "on", "foo": 1}})", settings,
                     [](const std::string& key, json value) {
                       // A discarded value removes its key, so the unknown "foo" never reaches the
                       // copy and causes no warning.
                       if (key == "foo") return json(json::value_t::discarded);
                       // The reviver runs before the type check, which therefore sees a Boolean
                       // and not the text "on".
                       if (value == "on") return json(true);
                       return value;
                     });
  EXPECT_TRUE(settings.math().numberAllowSoloRadix());
  EXPECT_TRUE(log.take().empty());
}

TEST(ClassUtil, PropertyTablesDescribeTypesAndAccess) {
  SettingsModel settings;
  EXPECT_EQ(ClassUtil::getClassName(settings.math()), "MathSettings");
  EXPECT_EQ(ClassUtil::getClass(nullptr), nullptr);
  const auto& table = ClassUtil::getClassPropertyInfo(settings.classInfo());
  EXPECT_EQ(table.at("formatVersion").access, PropertyInfo::READ_ONLY);
  // Read-only means that the section object can't be replaced. The parser still changes the
  // properties inside it.
  EXPECT_EQ(table.at("math").access, PropertyInfo::READ_ONLY);
  const auto& math = ClassUtil::getClassPropertyInfo(settings.math().classInfo());
  // For an enumeration, classRef identifies the type whose conversion applies; simple types are
  // told apart by typeName.
  EXPECT_EQ(math.at("defaultAngleUnit").classRef, &AngleUnit::TYPE);
  EXPECT_EQ(math.at("lenientBracketChecking").typeName, "Boolean");
  EXPECT_EQ(math.at("lenientBracketChecking").access, PropertyInfo::READ_WRITE);
}

TEST(ObjUtil, CopiesAndMerges) {
  json destination = {{"a", {{"c", 2}}}, {"k", 1}};
  // The source comes first and the destination is changed. Objects on both sides are merged, so
  // "c" survives beside the new "b".
  EXPECT_EQ(ObjUtil::deepCopy(json{{"a", {{"b", 1}}}}, destination),
            (json{{"a", {{"b", 1}, {"c", 2}}}, {"k", 1}}));
  json shallow = {{"a", {{"c", 2}}}};
  // The shallow copy replaces the value of "a" as a whole, so "c" is lost.
  EXPECT_EQ(ObjUtil::copy(json{{"a", {{"b", 1}}}}, shallow), (json{{"a", {{"b", 1}}}}));
  json replaced = {{"a", 5}, {"b", {{"x", 1}}}};
  // Merging needs objects on both sides. Otherwise the source value wins: 5 gives way to an
  // object, and an object gives way to 3.
  EXPECT_EQ(ObjUtil::deepCopy(json{{"a", {{"y", 1}}}, {"b", 3}}, replaced),
            (json{{"a", {{"y", 1}}}, {"b", 3}}));
  json source = {{"n", {{"deep", {1, 2}}}}};
  json cloned = ObjUtil::deepClone(source);
  EXPECT_EQ(cloned, source);
  EXPECT_EQ(ObjUtil::clone(source), source);
  EXPECT_EQ(ObjUtil::clear(cloned), json::object());
  // The test is for "not a simple value": null, binary data and arrays count as objects, texts and
  // numbers don't.
  EXPECT_TRUE(ObjUtil::isObject(json()));
  EXPECT_TRUE(ObjUtil::isObject(json::binary({1})));
  EXPECT_TRUE(ObjUtil::isObject(json::array()));
  EXPECT_FALSE(ObjUtil::isObject(json("text")));
  EXPECT_FALSE(ObjUtil::isObject(json(42)));
}

TEST(ObjUtil, SharedParserIsLenientAndWritesTypedObjectsInTableOrder) {
  EXPECT_FALSE(ObjUtil::objectParser().strict());
  SettingsModel settings;
  settings.math().setDefaultAngleUnit(&AngleUnit::GRAD);
  // Comparing the dumped text also pins the key order, which follows the property tables: "ui"
  // precedes "math", unlike in a sorted json. The angle unit is written as its name, in the form
  // the parser's conversion reads back.
  EXPECT_EQ(
      ObjUtil::toJSON(settings).dump(),
      R"({"formatVersion":3004,"general":{},"ui":{"theme":{"name":"","styleName":"","colorSchemeName":""}},)"
      R"("math":{"defaultAngleUnit":"GRAD","lenientBracketChecking":false,"numberAllowLeadingExp":false,)"
      R"("numberAllowSoloRadix":false},"misc":{}})");
}

}  // namespace
}  // namespace abacor
