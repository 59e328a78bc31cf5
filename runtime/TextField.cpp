/*
 * Builds a text field from a definition's values, leaving selectable at its default of false.
 */
#include "runtime/TextField.hpp"

#include "runtime/library/Symbol.hpp"

namespace rt {

TextField::TextField(const TextFieldDef& def)
    : text(def.text), boxWidth(def.width), boxHeight(def.height), size(def.size), textColor(def.color),
      align(def.align), bold(def.bold) {}

} // namespace rt
