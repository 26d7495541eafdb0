/*
 * Works out traits from the ratings and Size, and carries a change of one input over to the traits
 * that read it. followingTraits has to run before the change, as it compares each field with what
 * the rule gives for the old inputs. followInput then takes that answer together with the changed
 * tables. Both go through derivedTraits by index, so its order ties the answers to the traits.
 */
#include "model/derived_traits.h"

#include "model/numbers.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

constexpr int32_t AdultSize = 5;

// Ratings from a file may hold any 32-bit value; their sums must not overflow.
int64_t valueOf(TraitInputs Sheet, const char* Key) {
  const auto Found = Sheet.ratings.find(Key);
  // A key the table lacks counts as 0 dots.
  return Found == Sheet.ratings.end() ? 0 : Found->second.value;
}

// Clamps before narrowing: two ratings of 2147483647 add up to 4294967294 in 64 bits and come back
// as 2147483647.
int32_t fitted(int64_t Value, int64_t Low, int64_t High) {
  return static_cast<int32_t>(std::clamp(Value, Low, High));
}

constexpr int64_t Lowest = std::numeric_limits<int32_t>::min();
constexpr int64_t Highest = std::numeric_limits<int32_t>::max();

int64_t sizeOf(TraitInputs Sheet) {
  const auto Found = Sheet.textFields.find("Size");
  return Found == Sheet.textFields.end() ? AdultSize : sizeValue(Found->second.text);
}

int32_t defense(TraitInputs Sheet) {
  return fitted(std::min(valueOf(Sheet, "Dexterity"), valueOf(Sheet, "Wits")), Lowest, Highest);
}

int32_t initiative(TraitInputs Sheet) {
  return fitted(valueOf(Sheet, "Dexterity") + valueOf(Sheet, "Composure"), Lowest, Highest);
}

int32_t speed(TraitInputs Sheet) {
  return fitted(valueOf(Sheet, "Strength") + valueOf(Sheet, "Dexterity") + 5, Lowest, Highest);
}

int32_t healthMaximum(TraitInputs Sheet) {
  // Stamina 12 and Size 5 make 17, which is cut to 15; a negative sum becomes 0.
  return fitted(valueOf(Sheet, "Stamina") + sizeOf(Sheet), 0, 15);
}

int32_t willpowerMaximum(TraitInputs Sheet) {
  return fitted(valueOf(Sheet, "Resolve") + valueOf(Sheet, "Composure"), 0, 10);
}

bool reads(const DerivedTrait& Trait, const std::string& Input) {
  // Input is a std::string, so this compares the characters and not the pointers.
  return std::any_of(Trait.inputs.begin(), Trait.inputs.end(),
                     [&Input](const char* Each) { return Input == Each; });
}

bool follows(const TextField& Field, int32_t Given) {
  // Compared as text: where the rule gives 7, "07" counts as the player's own value.
  return Field.text.empty() || Field.text == std::to_string(Given);
}
bool follows(const DotRating& Rating, int32_t Given) {
  return Rating.value == 0 || Rating.value == Given;
}

// The field a trait fills, handed to Visit as a text or a rating, of tables
// read only or to be changed.
template <typename Ratings, typename Texts, typename Visit>
void visitField(const DerivedTrait& Trait, Ratings& RatingFields, Texts& TextFields,
                Visit&& Visitor) {
  // Texts are searched first. For a key in neither table Visitor is not called, and
  // followingTraits then keeps its false.
  if (const auto Text = TextFields.find(Trait.tableKey); Text != TextFields.end())
    Visitor(Text->second);
  else if (const auto Rating = RatingFields.find(Trait.tableKey); Rating != RatingFields.end())
    Visitor(Rating->second);
}

// Whether every input of the trait holds what the file holds.
bool inputsAsSaved(const DerivedTrait& Trait, TraitInputs Sheet) {
  return std::all_of(Trait.inputs.begin(), Trait.inputs.end(), [&Sheet](const char* Key) {
    if (const auto Text = Sheet.textFields.find(Key); Text != Sheet.textFields.end())
      return !Text->second.isChanged();
    const auto Rating = Sheet.ratings.find(Key);
    return Rating == Sheet.ratings.end() || !Rating->second.isChanged();
  });
}

void follow(TextField& Field, bool Back, int32_t Now) {
  // The file's text can differ from the rule's. With Dexterity 2, Wits 3 and an empty Defense
  // saved, Dexterity 3 writes "3"; back at 2, the text is empty again and not "2".
  Field.setText(Back ? Field.savedText : std::to_string(Now));
}
void follow(DotRating& Rating, bool Back, int32_t Now) {
  Rating.setValue(Back ? Rating.savedValue : Now);
}

}  // namespace

const std::vector<DerivedTrait>& derivedTraits() {
  // An inputs list must name whatever its rule reads, since followInput picks the traits to work
  // out again by that list alone.
  static const std::vector<DerivedTrait> Traits = {
      {"Defense", {"Dexterity", "Wits"}, defense},
      {"Initiative_Mod", {"Dexterity", "Composure"}, initiative},
      {"Speed", {"Strength", "Dexterity"}, speed},
      {"HealMax", {"Stamina", "Size"}, healthMaximum},
      {"WillpowerMax", {"Resolve", "Composure"}, willpowerMaximum},
  };
  return Traits;
}

int32_t sizeValue(const std::string& Text) {
  int32_t Value = 0;
  return readFiledNumber(Text, Value) && Value >= 0 ? Value : AdultSize;
}

int32_t manaPerTurn(int32_t Gnosis) {
  static const int32_t ByGnosis[] = {1, 2, 3, 4, 5, 6, 7, 8, 10, 15};
  if (Gnosis < 1) return 0;
  // Gnosis 9 takes the ninth entry, 10; Gnosis 12 is held to the last, 15. The test above keeps
  // the index from going below 0.
  return ByGnosis[std::min<int32_t>(Gnosis, 10) - 1];
}

FollowingTraits followingTraits(TraitInputs Sheet) {
  FollowingTraits Following;
  for (const DerivedTrait& Trait : derivedTraits()) {
    bool Follows = false;
    visitField(Trait, Sheet.ratings, Sheet.textFields,
               [&](const auto& Field) { Follows = follows(Field, Trait.rule(Sheet)); });
    Following.push_back(Follows);
  }
  return Following;
}

void followInput(const std::string& Input, const FollowingTraits& Before, RatingTable& Ratings,
                 TextFieldTable& TextFields) {
  // Refers to the same tables that the loop writes. No trait here is an input of another, so the
  // order of the writes does not matter.
  const TraitInputs Sheet{Ratings, TextFields};
  const auto& Traits = derivedTraits();
  for (size_t Index = 0; Index < Traits.size() && Index < Before.size(); ++Index) {
    const DerivedTrait& Trait = Traits[Index];
    if (!Before[Index] || !reads(Trait, Input)) continue;
    const int32_t Now = Trait.rule(Sheet);
    const bool Back = inputsAsSaved(Trait, Sheet);
    visitField(Trait, Ratings, TextFields, [&](auto& Field) { follow(Field, Back, Now); });
  }
}
