/*
 * Checks how values are converted between math types and how a call finds its implementation by
 * argument types. A TypeConverter holds directed edges between types, each with an order number,
 * and the dispatchers PolyFun1 and PolyFun2 use them when no signature matches exactly. The
 * dispatch tests register signatures on a probe object that records which member ran and with
 * which converted values. An implementation is chosen by type alone, so a conversion that fails
 * for the given value ends the call with an error.
 */
#include <gtest/gtest.h>

#include "math/functions/polymorphism/PolyFun1.h"
#include "math/functions/polymorphism/PolyFun2.h"
#include "math/functions/polymorphism/PolyFunAdapters.h"
#include "math/functions/polymorphism/TypeConversionFun.h"
#include "math/functions/polymorphism/TypeUtil.h"
#include "utils/Errors.h"

namespace abacor {
namespace {

// Short names keep the conversion tables below readable.
constexpr MathType N = MathType::NUMBER;
constexpr MathType F = MathType::FRACTION;
constexpr MathType C = MathType::COMPLEX_NUMBER;
constexpr MathType B = MathType::BOOLEAN;
constexpr MathType Z = MathType::NONE;
constexpr MathType F0 = MathType::NUMBER_FUN0;

// The text "(no error)" makes a comparison fail visibly when nothing was thrown. Exceptions of
// another type pass through.
template <class E, class Fn>
std::string messageOf(Fn&& fn) {
  try {
    fn();
  } catch (const E& e) {
    return e.what();
  }
  return "(no error)";
}

TEST(TypeConverter, DefaultGraphWithCompoundEdges) {
  TypeConverter converter;
  TypeConversionFun::extend(converter);
  struct Row {
    MathType from, to;
    // Edges made by joining two conversions carry the order of their first step: Fraction to
    // ComplexNumber goes through Number and has the 1000003 of Fraction to Number.
    int order;
  } rows[] = {
      {N, F, 1000000},  {N, C, 1000001},  {F0, N, 1000002}, {F, N, 1000003}, {C, N, 1000004},
      {F0, F, 1000002}, {F0, C, 1000002}, {F, C, 1000003},  {C, F, 1000004},
  };
  for (const Row& row : rows) {
    const TypeConversion* edge = converter.getConversion(row.from, row.to);
    // This must be an ASSERT, since the next line follows the pointer.
    ASSERT_NE(edge, nullptr) << mathTypeName(row.from) << "->" << mathTypeName(row.to);
    EXPECT_EQ(edge->order(), row.order);
  }
  // Nothing leads into these three types, and Boolean has no edge even to itself.
  for (MathType target : {F0, B, Z}) {
    for (MathType source : {N, F, C, F0, B, Z}) EXPECT_EQ(converter.getConversion(source, target), nullptr);
  }
  // Lists the targets in the sequence the converter holds them, which matters because one-argument
  // dispatch takes the first target that has a signature.
  auto targets = [&](MathType from) {
    std::vector<MathType> out;
    for (const TypeConversion* edge : converter.conversionsFrom(from)) out.push_back(edge->toType());
    return out;
  };
  EXPECT_EQ(targets(N), (std::vector<MathType>{F, C}));
  EXPECT_EQ(targets(F), (std::vector<MathType>{N, C}));
  EXPECT_EQ(targets(C), (std::vector<MathType>{N, F}));
  EXPECT_EQ(targets(F0), (std::vector<MathType>{N, F, C}));
  EXPECT_EQ(converter.getConversion(F, C)->toString(),
            "[TypeConversion fromType=\"Fraction\" toType=\"ComplexNumber\" order=1000003]");
  // The compound edge works in two steps: 1/4 becomes the number 0.25, then 0.25+0i.
  EXPECT_EQ(converter.convert(Fraction(1, 4), C), MathValue(ComplexNumber(0.25, 0)));
}

TEST(TypeConverter, ConversionMessages) {
  TypeConverter converter;
  TypeConversionFun::extend(converter);
  EXPECT_EQ(messageOf<TypeConversionError>([&] { converter.convert(Fraction(1, 0), N); }),
            "Failed to convert a Fraction (1\u20440) to Number: Division by zero.");
  // Both parts are finite, but the quotient would be 1e600, which overflows a double. This is
  // reported apart from a zero denominator.
  EXPECT_EQ(messageOf<TypeConversionError>([&] { converter.convert(Fraction(1e300, 1e-300), N); }),
            "Failed to convert a Fraction (1e+300\u20441e-300) to Number: Result is out of range.");
  EXPECT_EQ(messageOf<TypeConversionError>([&] { converter.convert(ComplexNumber(3, 4), N); }),
            "Failed to convert a ComplexNumber (3+4i) to Number: Value has a non-zero imaginary part.");
  // A complex number converts only if its imaginary part is zero; otherwise the conversion fails
  // and does not drop the part.
  EXPECT_EQ(converter.convert(ComplexNumber(5, 0), N), MathValue(5.0));
  EXPECT_EQ(messageOf<TypeConversionError>([&] { converter.convert(true, N); }),
            "Unsupported conversion from Boolean to Number\".");
  // A value that already has the target type comes back as it is, although the graph has no edge
  // from Boolean to Boolean.
  EXPECT_EQ(converter.convert(true, B), MathValue(true));
}

TEST(TypeUtil, NamesAndKindsRoundTrip) {
  for (MathType type : {N, F, C, B, Z, F0}) EXPECT_EQ(TypeUtil::typeByName(mathTypeName(type)), type);
  // An unknown name gives an empty optional, not an error.
  EXPECT_EQ(TypeUtil::typeByName("Integer"), std::nullopt);
  EXPECT_EQ(TypeUtil::getType(MathValue(NumberFun0([] { return 1.0; }))), "NumberFun0");
}

// Stands in for a real conversion and leaves the type alone, so a result that is still a Number
// shows that the replacement ran.
MathValue identityFun(const MathValue& value) {
  return value;
}

TEST(TypeConverter, ReRegisteringAPairReplacesOnlyItsFunction) {
  TypeConverter converter;
  converter.addConversion(N, F, &TypeConversionFun::numberToFraction);
  converter.addConversion(N, C, &TypeConversionFun::numberToComplexNumber);
  converter.addConversion(N, F, &identityFun);
  // Three registrations used up only two order numbers, 1000000 and 1000001, because the repeated
  // pair kept its own.
  EXPECT_EQ(converter.autoOrder(), 1000002);
  EXPECT_EQ(converter.getConversion(N, F)->order(), 1000000);
  // The replaced edge also keeps its place at the front of the list.
  EXPECT_EQ(converter.conversionsFrom(N).front()->toType(), F);
  EXPECT_EQ(converter.convert(2.0, F), MathValue(2.0));
  // An explicit order does overwrite the old one, unlike a repeated registration without it.
  converter.addConversion(N, F, &identityFun, 5);
  EXPECT_EQ(converter.getConversion(N, F)->order(), 5);
  converter.removeConversion(N, F);
  // Removing a pair that is already gone has no effect, and the edge to ComplexNumber remains.
  converter.removeConversion(N, F);
  EXPECT_EQ(converter.getConversion(N, F), nullptr);
  EXPECT_EQ(converter.conversionsFrom(N).size(), 1u);
  converter.clear();
  EXPECT_EQ(converter.getConversion(N, C), nullptr);
  // Clearing drops the edges but does not restart the counter.
  EXPECT_EQ(converter.autoOrder(), 1000002);
}

// Each signature reports which implementation ran, so the tests see the promotion.
struct Probe {
  std::string tag(const char* name, const MathValue& x, const MathValue& y) const {
    return std::string(name) + ":" + mathValueToString(x) + "," + mathValueToString(y);
  }
  // The implementations are const members, so the record has to be mutable.
  mutable std::string last;
  double nn(double x, double y) const {
    last = tag("NN", x, y);
    return x + y;
  }
  Fraction ff(const Fraction& x, const Fraction& y) const {
    last = tag("FF", x, y);
    return x;
  }
  ComplexNumber cc(const ComplexNumber& x, const ComplexNumber& y) const {
    last = tag("CC", x, y);
    return x;
  }
  ComplexNumber cn(const ComplexNumber& x, double y) const {
    last = tag("CN", x, y);
    return x;
  }
  // One-argument members pass x twice to share the two-argument tag, hence texts such as
  // "N:0.5,0.5".
  double n(double x) const {
    last = tag("N", x, x);
    return x;
  }
  ComplexNumber c(const ComplexNumber& x) const {
    last = tag("C", x, x);
    return x;
  }
};

class PolyFunTest : public ::testing::Test {
 protected:
  // Loads the default conversions before a test builds its dispatcher on this converter.
  PolyFunTest() { TypeConversionFun::extend(converter); }
  TypeConverter converter;
  Probe probe;
};

TEST_F(PolyFunTest, TwoArgumentPromotion) {
  // The dispatcher is given the address of the probe, the object on which the member signatures
  // run.
  PolyFun2 fun(converter, &probe);
  fun.addSignature(N, N, &memberSignature2<&Probe::nn>);
  fun.addSignature(F, F, &memberSignature2<&Probe::ff>);
  fun.addSignature(C, C, &memberSignature2<&Probe::cc>);
  // Where both directions exist, the edge with the lower order wins. Number to Fraction has
  // 1000000 and the way back 1000003, so 2 with 1/3 runs FF as 2/1 and 1/3. Fraction with a
  // complex number runs CC, since 1000003 comes before 1000004. Two number functions are evaluated
  // and run NN.
  struct Row {
    MathValue x, y;
    const char* ran;
  } rows[] = {
      {2.0, 3.0, "NN:2,3"},
      {2.0, ComplexNumber(0, 1), "CC:2+0i,i"},
      {ComplexNumber(0, 1), 2.0, "CC:i,2+0i"},
      {2.0, Fraction(1, 3), "FF:2\u20441,1\u20443"},
      {Fraction(1, 3), 2.0, "FF:1\u20443,2\u20441"},
      {Fraction(1, 4), ComplexNumber(0, 1), "CC:0.25+0i,i"},
      {ComplexNumber(0, 1), Fraction(1, 4), "CC:i,0.25+0i"},
      {NumberFun0([] { return 7.0; }), NumberFun0([] { return 1.0; }), "NN:7,1"},
  };
  for (const Row& row : rows) {
    // Clearing keeps the record of the row before from passing for this one.
    probe.last.clear();
    fun.call(row.x, row.y);
    EXPECT_EQ(probe.last, row.ran);
  }
  EXPECT_EQ(messageOf<DispatchError>([&] { fun.call(true, 1.0); }),
            "No matching signature for (Boolean, Number).");
  EXPECT_EQ(messageOf<DispatchError>([&] { fun.call(MathValue{}, 1.0); }),
            "No matching signature for (null, Number).");
  try {
    fun.call(true, true);
  } catch (const DispatchError& e) {
    // The error points to the dispatcher that found no signature, so a handler can tell which
    // function failed.
    EXPECT_EQ(e.polyFun(), &fun);
  }
}

TEST_F(PolyFunTest, MixedSignatureIsOnlyReachedByAnExactMatch) {
  PolyFun2 fun(converter, &probe);
  fun.addSignature(N, N, &memberSignature2<&Probe::nn>);
  fun.addSignature(C, N, &memberSignature2<&Probe::cn>);
  // Two complex arguments go to NN with both converted, although CN would need only one
  // conversion.
  fun.call(ComplexNumber(1, 0), ComplexNumber(2, 0));
  EXPECT_EQ(probe.last, "NN:1,2");
  // The types have already selected NN, so the failing conversion of 1+i is reported and CN is not
  // tried as a way out.
  EXPECT_EQ(messageOf<TypeConversionError>([&] { fun.call(ComplexNumber(1, 1), ComplexNumber(2, 0)); }),
            "Failed to convert a ComplexNumber (1+i) to Number: Value has a non-zero imaginary part.");
  fun.call(ComplexNumber(1, 1), 2.0);
  EXPECT_EQ(probe.last, "CN:1+i,2");
  // The fraction could become a Number and so fit CN, but a mixed signature is not reached by
  // converting one argument.
  EXPECT_EQ(messageOf<DispatchError>([&] { fun.call(ComplexNumber(1, 1), Fraction(1, 2)); }),
            "No matching signature for (ComplexNumber, Fraction).");
}

TEST_F(PolyFunTest, OneArgumentDispatchTakesTheFirstFittingEdge) {
  PolyFun1 fun(converter, &probe);
  fun.addSignature(N, &memberSignature1<&Probe::n>);
  fun.addSignature(C, &memberSignature1<&Probe::c>);
  // A fraction has its edge to Number before the one to ComplexNumber, so N runs with 0.5.
  EXPECT_EQ(fun.call(Fraction(1, 2)), MathValue(0.5));
  EXPECT_EQ(probe.last, "N:0.5,0.5");
  fun.call(ComplexNumber(1, 1));
  EXPECT_EQ(probe.last, "C:1+i,1+i");
  // The edge to Number is picked before the value is looked at, and its failure does not lead on
  // to the complex signature.
  EXPECT_EQ(messageOf<TypeConversionError>([&] { fun.call(Fraction(1, 0)); }),
            "Failed to convert a Fraction (1\u20440) to Number: Division by zero.");
  EXPECT_EQ(messageOf<DispatchError>([&] { fun.call(true); }), "No matching signature for (Boolean).");
  EXPECT_EQ(messageOf<DispatchError>([&] { fun.call(MathValue{}); }), "No matching signature for (null).");
  // A null function takes the signature out of dispatch. The number 2 then skips its first edge,
  // to Fraction, which has no signature here, and arrives at C as 2+0i.
  fun.setSignatureFun(N, nullptr);
  EXPECT_EQ(fun.getSignatureFun(N), nullptr);
  fun.call(2.0);
  EXPECT_EQ(probe.last, "C:2+0i,2+0i");
}

}  // namespace
}  // namespace abacor
