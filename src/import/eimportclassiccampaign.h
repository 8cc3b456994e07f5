#pragma once

#include <string>

class eCampaign;

// Fills a campaign fresh from its constructor with the older game's
// adventure at path: the parent board and its episodes, four colony boards
// with their episodes, the world, each episode's buildings, resources,
// sanctuaries, monuments, texts, events and goals, the campaign's texts,
// start date and funds. The campaign's name is the file name without its
// extension; title is only printed. Progress goes to standard output.
//
// Nothing stops the import early: once a read runs past the end of the
// file every later value reads as 0. Returns whether the file opened, its
// parent map was read and its world holds a parent city (else it prints
// "The world has no parent city"); false at once, with a message, when the
// name the file gives is not a plain folder name.
bool importClassicCampaign(eCampaign& campaign, const std::string& title,
                           const std::string& path);
