/*
 * Looks up the hero and the title for a god's quest. Both functions check their arguments with
 * validQuest first, since the hero table is indexed directly by the god's number and the quest.
 */
#include "characters/gods/egodquest.h"

#include "text/egametexts.h"

namespace {
bool validQuest(eGodType god, int quest) {
    const int g = static_cast<int>(god);
    return g >= 0 && g <= 13 && (quest == 0 || quest == 1);
}
}

eHeroType godQuestHero(eGodType god, int quest) {
    using H = eHeroType;
    // Rows in god order, columns quest 0 and 1.
    static constexpr H kHeroes[14][2] = {
            {H::hercules, H::bellerophon}, // Aphrodite
            {H::hercules, H::atalanta},    // Apollo
            {H::hercules, H::atalanta},    // Ares
            {H::hercules, H::atalanta},    // Artemis
            {H::perseus, H::bellerophon},  // Athena
            {H::hercules, H::hercules},    // Atlas
            {H::hercules, H::jason},       // Demeter
            {H::theseus, H::perseus},      // Dionysus
            {H::perseus, H::theseus},      // Hades
            {H::achilles, H::odysseus},    // Hephaestus
            {H::bellerophon, H::jason},    // Hera
            {H::perseus, H::achilles},     // Hermes
            {H::odysseus, H::theseus},     // Koralith
            {H::jason, H::odysseus}};      // Tesk
    if(!validQuest(god, quest)) return H::hercules;
    return kHeroes[static_cast<int>(god)][quest];
}

std::string godQuestName(eGodType god, int quest) {
    if(!validQuest(god, quest)) return {};
    // Titles lie in two blocks of fourteen, both in text order rather than enum order. Demeter is
    // god 6 but has text index 2, so her quests use entries 2 and 16.
    return gameText(52, godTextIndex(god) + 14 * quest);
}
