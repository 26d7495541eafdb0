// Values shared by the tables and the history's steps until one changes.
#pragma once

#include <memory>
#include <utility>

// Every value held so is made as a Value, never a const one, so that its
// only holder may change it.
template <typename Value>
std::shared_ptr<const Value> heldValue(Value Made = Value()) {
  return std::make_shared<Value>(std::move(Made));
}

// The value to change, made a copy of its own first while another holder
// shares it.
template <typename Value>
Value& unshared(std::shared_ptr<const Value>& Held) {
  if (Held.use_count() > 1) Held = heldValue(*Held);
  return const_cast<Value&>(*Held);
}
