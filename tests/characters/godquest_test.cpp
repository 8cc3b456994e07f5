/*
 * Pins two look-ups by god value and quest number: the hero a quest needs, and the quest's title
 * in text group 52. The heroes are compared in full for 14 gods with two quests apiece, while the
 * titles are sampled from a filled text table, with gods and quests out of range among the
 * samples.
 */
#include <gtest/gtest.h>

#include <string>

#include "characters/gods/egodquest.h"
#include "support/gametextsfill.h"

// The heroes of the gods' quests and the quests' titles.

TEST(GodQuestTest, EachQuestNeedsItsHero) {
    using H = eHeroType;
    // Rows follow the numeric god value and columns the quest number, so a change in the enum's
    // order shows up here.
    const H expected[14][2] = {{H::hercules, H::bellerophon}, {H::hercules, H::atalanta},
                               {H::hercules, H::atalanta},    {H::hercules, H::atalanta},
                               {H::perseus, H::bellerophon},  {H::hercules, H::hercules},
                               {H::hercules, H::jason},       {H::theseus, H::perseus},
                               {H::perseus, H::theseus},      {H::achilles, H::odysseus},
                               {H::bellerophon, H::jason},    {H::perseus, H::achilles},
                               {H::odysseus, H::theseus},     {H::jason, H::odysseus}};
    for(int g = 0; g < 14; g++) {
        for(int q = 0; q < 2; q++) {
            EXPECT_EQ(godQuestHero(static_cast<eGodType>(g), q), expected[g][q]) << g << " " << q;
        }
    }
    // The default quest's hero.
    EXPECT_EQ(godQuestHero(eGodType::tesk, 0), H::jason);
}

TEST(GodQuestTest, TitlesAreTextsOfGroup52ByTheGodsTextIndex) {
    eGameTextsFill texts;
    for(int i = 0; i < 28; i++) texts.set(52, i, "quest " + std::to_string(i));
    struct eCase {
        int god;
        int quest;
        std::string title;
    };
    // The index is the god's own text index plus 14 for quest 1: god 0 has text index 6, so its
    // quest 1 reads 6 + 14 = 20.
    for(const eCase& c : {eCase{0, 1, "quest 20"}, eCase{13, 0, "quest 0"},
                          eCase{5, 0, "quest 13"}, eCase{12, 1, "quest 15"},
                          eCase{4, 2, ""}, eCase{4, -1, ""}, eCase{14, 0, ""},
                          eCase{-1, 0, ""}}) {
        EXPECT_EQ(godQuestName(static_cast<eGodType>(c.god), c.quest), c.title)
                << c.god << " " << c.quest;
    }
}
