#pragma once

// The advisor panels of the game menu's category pages (the military and
// overview panels have files of their own), one header each.
#include "ui/game/emilitarydatawidget.h"
#include "ui/game/epopulationdatawidget.h"
#include "ui/game/ehusbandrydatawidget.h"
#include "ui/game/eemploymentdatawidget.h"
#include "ui/game/estoragedatawidget.h"
#include "ui/game/ehygienesafetydatawidget.h"
#include "ui/game/eadmindatawidget.h"
#include "ui/game/esciencedatawidget.h"
#include "ui/game/eculturedatawidget.h"
#include "ui/game/emythologydatawidget.h"
#include "ui/game/eappealdatawidget.h"
