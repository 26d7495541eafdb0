/*
 * Maps each RollTable to its name and back through one small array, so the two directions agree; a
 * value the array lacks gets the first entry's name.
 */
#include "model/cast_choices.h"

namespace {

struct TableName {
  RollTable table;
  const char* name;
};

constexpr TableName TableNames[] = {
    {RollTable::OpenRpg, "OpenRPG"},
    {RollTable::Roll20, "Roll20"},
    {RollTable::DiceMaiden, "Dice Maiden"},
};

}  // namespace

const char* rollTableName(RollTable Table) {
  for (const TableName& Each : TableNames)
    if (Each.table == Table) return Each.name;
  return TableNames[0].name;
}

std::optional<RollTable> rollTableNamed(const std::string& Name) {
  for (const TableName& Each : TableNames)
    if (Name == Each.name) return Each.table;
  return std::nullopt;
}
