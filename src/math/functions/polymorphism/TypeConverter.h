#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "math/functions/polymorphism/TypeConversion.h"

namespace abacor {

// The graph of conversions between kinds of math value. Lookups are indexed by the kinds'
// tags; each source kind keeps its edges in a list that `sortConversions` orders by ascending
// `order` (stable, so equal orders keep their registration order).
//
// With TypeConversionFun::extend the graph is:
//   Number→Fraction 1000000, Number→ComplexNumber 1000001, NumberFun0→Number 1000002,
//   Fraction→Number 1000003, ComplexNumber→Number 1000004, and through Number:
//   NumberFun0→Fraction 1000002, NumberFun0→ComplexNumber 1000002,
//   Fraction→ComplexNumber 1000003, ComplexNumber→Fraction 1000004.
class TypeConverter {
 public:
  static constexpr std::int32_t FIRST_AUTO_ORDER = 1000000;

  TypeConverter() { clear(); }
  TypeConverter(const TypeConverter&) = delete;
  TypeConverter& operator=(const TypeConverter&) = delete;

  // Empties the graph; the automatic order goes on counting.
  void clear();
  // Registers or replaces the edge from → to. An existing pair gets the new function and,
  // when order ≥ 0, the new order, and keeps its list position; a new pair gets `order` when
  // ≥ 0, else the next automatic order, and goes to the end of its source's list.
  void addConversion(MathType from, MathType to, TypeConversion::Fun fun, std::int32_t order = -1);
  // Removes the pair's edge; an absent pair is ignored.
  void removeConversion(MathType from, MathType to);
  // The edge, or null.
  const TypeConversion* getConversion(MathType from, MathType to) const {
    return dict_[index(from)][index(to)];
  }
  // The edges of one source kind in list order.
  const std::vector<const TypeConversion*>& conversionsFrom(MathType from) const {
    return lists_[index(from)];
  }
  std::int32_t autoOrder() const { return autoOrder_; }

  void sortConversions();
  // Adds every two-step edge F→M→T that F does not reach directly, at the cost of the larger
  // of the two orders, through the cheapest M (the first visited on equal costs); then sorts.
  void createCompoundConversions();

  // The value itself when it already is of kind `to`, else the edge's result; without an edge
  // a TypeConversionError: `Unsupported conversion from Boolean to Number".` (sic: the
  // message has one quote character before its full stop).
  MathValue convert(const MathValue& value, MathType to) const;

 private:
  static std::size_t index(MathType type) { return static_cast<std::size_t>(type); }
  void noteType(MathType type);
  void insertEdge(std::unique_ptr<TypeConversion> edge);
  const TypeConversion* cheapestPath(MathType from, MathType to, std::int32_t& cost) const;

  std::vector<std::unique_ptr<TypeConversion>> owned_;
  std::array<std::array<TypeConversion*, MATH_TYPE_COUNT>, MATH_TYPE_COUNT> dict_{};
  std::array<std::vector<const TypeConversion*>, MATH_TYPE_COUNT> lists_;
  // Kinds in the order their names were first registered (source or target).
  std::vector<MathType> typeOrder_;
  std::int32_t autoOrder_ = FIRST_AUTO_ORDER;
};

}  // namespace abacor
