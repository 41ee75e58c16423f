#pragma once
// When the game asks for a rating, and what an answer does. The prompt is
// offered once in the game's life: while the preference "HasRate" is absent
// and the player has played more than 2 matches, or exactly 2 with at least
// one win. The rating popup calls Open() when the home scene is entered and
// shows itself only when it answers true; Rate(star) is its rate button.

class RatePrompt {
 public:
  RatePrompt() = delete;

  static constexpr const char* kHasRate = "HasRate";

  // The rule alone.
  static bool ShouldOffer(bool hasRated, int played, int won);
  // Applies the rule to the player's data; when it holds, sets "HasRate" = 1
  // (so the prompt never comes again) and returns true.
  static bool Open();
  // The player gave 1 to 5 stars: reported as "RateStar"; five stars open
  // the store page so the player can say it there too.
  static void Rate(int star);
};

// The test-mode switch of the home settings: sets ShareClass::isTest and
// triggers "TestModeChange", which the table's test tools follow.
void SetTestMode(bool on);
