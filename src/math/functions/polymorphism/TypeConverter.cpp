/*
 * Stores each edge in owned_, which keeps it alive, and files raw pointers to it in dict_, for
 * lookup by pair, and in lists_, for the order in which dispatch tries a source's edges. An edge
 * must therefore enter and leave all three together. Edges added after a sort wait at the end of
 * their list until the next one.
 */
#include "math/functions/polymorphism/TypeConverter.h"

#include <algorithm>

#include "utils/Errors.h"

namespace abacor {

void TypeConverter::clear() {
  owned_.clear();
  for (auto& row : dict_) row.fill(nullptr);
  for (auto& list : lists_) list.clear();
  typeOrder_.clear();
}

void TypeConverter::noteType(MathType type) {
  if (std::find(typeOrder_.begin(), typeOrder_.end(), type) == typeOrder_.end()) typeOrder_.push_back(type);
}

void TypeConverter::insertEdge(std::unique_ptr<TypeConversion> edge) {
  noteType(edge->fromType());
  noteType(edge->toType());
  dict_[index(edge->fromType())][index(edge->toType())] = edge.get();
  lists_[index(edge->fromType())].push_back(edge.get());
  // The move comes last because it empties edge; the object keeps its address, so the raw pointers
  // stay valid as owned_ grows.
  owned_.push_back(std::move(edge));
}

void TypeConverter::addConversion(MathType from, MathType to, TypeConversion::Fun fun, std::int32_t order) {
  if (TypeConversion* existing = dict_[index(from)][index(to)]) {
    // Changing the edge in place keeps pointers to it valid. Compound edges built from it earlier
    // hold copies of the old steps and do not follow.
    existing->setFun(fun);
    if (order >= 0) existing->setOrder(order);
    return;
  }
  std::int32_t edgeOrder = order >= 0 ? order : autoOrder_++;
  insertEdge(std::make_unique<TypeConversion>(from, to, fun, edgeOrder));
}

void TypeConverter::removeConversion(MathType from, MathType to) {
  TypeConversion* edge = dict_[index(from)][index(to)];
  if (edge == nullptr) return;
  dict_[index(from)][index(to)] = nullptr;
  std::erase(lists_[index(from)], edge);
  // Destroys the edge, so it runs after both raw pointers are gone. Compound edges made through it
  // remain.
  std::erase_if(owned_, [edge](const auto& held) { return held.get() == edge; });
}

void TypeConverter::sortConversions() {
  for (auto& list : lists_) {
    std::stable_sort(list.begin(), list.end(), [](const TypeConversion* a, const TypeConversion* b) {
      return a->order() < b->order();
    });
  }
}

// Expects that no direct edge exists, which makes any middle found a third kind. The cost is
// written only when a path is found.
const TypeConversion* TypeConverter::cheapestPath(MathType from, MathType to, std::int32_t& cost) const {
  const TypeConversion* best = nullptr;
  for (MathType middle : typeOrder_) {
    const TypeConversion* first = dict_[index(from)][index(middle)];
    if (first == nullptr) continue;
    const TypeConversion* second = dict_[index(middle)][index(to)];
    if (second == nullptr) continue;
    // NumberFun0→Number 1000002 with Number→Fraction 1000000 costs 1000002.
    std::int32_t pathCost = std::max(first->order(), second->order());
    if (best == nullptr || pathCost < cost) {
      best = first;
      cost = pathCost;
    }
  }
  return best;
}

void TypeConverter::createCompoundConversions() {
  // The set of kinds is fixed before the pass: edges added here connect known kinds only.
  const std::vector<MathType> types = typeOrder_;
  for (MathType from : types) {
    for (MathType to : types) {
      // Edges inserted earlier in this pass count here too and can be halves of later ones: from
      // A→B, B→C and C→D, A→C comes first and then yields A→D.
      if (to == from || dict_[index(from)][index(to)] != nullptr) continue;
      std::int32_t cost = 0;
      const TypeConversion* first = cheapestPath(from, to, cost);
      if (first == nullptr) continue;
      const TypeConversion* second = dict_[index(first->toType())][index(to)];
      insertEdge(std::make_unique<TypeConversion>(*first, *second, cost));
    }
  }
  // The new edges were appended, so their lists need sorting before dispatch relies on them.
  sortConversions();
}

MathValue TypeConverter::convert(const MathValue& value, MathType to) const {
  MathType from = mathTypeOf(value);
  if (from == to) return value;
  // Looks up a single edge and searches no path, so indirect pairs work only once their compound
  // edges exist.
  const TypeConversion* edge = dict_[index(from)][index(to)];
  if (edge == nullptr) {
    std::string message = "Unsupported conversion from ";
    message += mathTypeName(from);
    message += " to ";
    message += mathTypeName(to);
    message += "\".";
    throw TypeConversionError(message);
  }
  return edge->convert(value);
}

}  // namespace abacor
