/*
 * Turns the state of a house into a title, an obstacle text, rows of stock and a frame of text
 * lines. initialize reads the house once and keeps no pointer to it, so the labels show the values
 * of that moment. In the frame each line is placed by the position and height of the one above, so
 * a label must be fitted before the next is made. Casts of the house pick out what only elite or
 * only small houses provide.
 */
#include "ui/game/ecommonhouseinfowidget.h"

#include <algorithm>
#include <array>
#include <utility>
#include <cmath>
#include <string>

#include "board/eresourcetype.h"
#include "buildings/houses/eelitehousing.h"
#include "buildings/houses/esmallhouse.h"
#include "text/egametexts.h"
#include "ui/elabel.h"

namespace {

// A small widget with the resource's icon and its count beside it.
eWidget* stockItem(eWidget* parent, eResourceType type, int count) {
    // The parent only lends its window and interface size; the caller adds the item to a row.
    eMainWindow* const window = parent->window();
    auto* const item = new eWidget(window);
    item->setNoPadding();
    int index = 0;
    int multiplier = 1;
    parent->interfaceSizeIndices(index, multiplier);
    auto* const icon = new eLabel(window);
    icon->setTexture(eResourceType::icon(index, type));
    icon->fitContent();
    item->addWidget(icon);
    auto* const number = new eLabel(window);
    number->setSmallFontSize();
    number->setText(std::to_string(count));
    number->fitContent();
    item->addWidget(number);
    // The item gets its final height here, before its two children are centred in it.
    item->stackHorizontally();
    item->fitContent();
    icon->align(eAlignment::vcenter);
    number->align(eAlignment::vcenter);
    return item;
}

// Three stock items spread over the central widget's width, at y.
eWidget* stockRow(eWidget* central, const std::array<std::pair<eResourceType, int>, 3>& stocks,
                  int y) {
    auto* const row = new eWidget(central->window());
    row->setNoPadding();
    for(const auto& [type, count] : stocks) row->addWidget(stockItem(central, type, count));
    // The full width must be set before the layout, which spreads the items over it; the height
    // comes from the fit afterwards.
    row->resize(central->width(), 0);
    row->layoutHorizontally();
    row->fitContent();
    central->addWidget(row);
    row->move(0, y);
    return row;
}

// A label of the frame's text lines: small font, half padding, wrapped to
// the frame.
eLabel* frameLine(eWidget* frame, const std::string& text, int y) {
    auto* const label = new eLabel(frame->window());
    label->setSmallFontSize();
    label->setHalfPadding();
    // Set before the fit, so that the height the next line is placed by counts the wrapped lines.
    label->setWrapWidth(frame->width());
    label->setText(text);
    label->fitContent();
    frame->addWidget(label);
    label->move(0, y);
    return label;
}

}  // namespace

std::string houseInfoTitle(const eHouseBase* house) {
    const int level = house->level();
    // Elite levels 0 to 4 use texts 8 to 12, so level 2 reads text 10, and a level outside that
    // range falls back to text 0. An elite house without residents has its own text 7.
    if(house->type() == eBuildingType::eliteHousing) {
        if(house->people() == 0) return gameText(29, 7);
        return gameText(29, level >= 0 && level <= 4 ? 8 + level : 0);
    }
    if(house->people() == 0) return gameText(128, 0);
    // Common levels 0 to 6 are the text indices themselves; other levels fall back to text 0.
    return gameText(29, level >= 0 && level <= 6 ? level : 0);
}

void eCommonHouseInfoWidget::initialize(eHouseBase* house) {
    eInfoWidget::initialize(houseInfoTitle(house));
    const int pad = padding();
    eWidget* const central = addCentralWidget();
    eWidget* const frame = addFramedWidget(16 * pad);
    const int people = house->people();
    // An empty house keeps its title, the central widget and the frame, but gets no lines.
    if(people == 0) return;

    auto* const obstacle = new eLabel(window());
    obstacle->setSmallFontSize();
    obstacle->setWrapWidth(central->width() - 2 * pad);
    obstacle->setText(gameText(127, upgradeObstacleText(house->upgradeObstacle())));
    obstacle->fitContent();
    central->addWidget(obstacle);
    obstacle->move(0, 0);

    // Follows the wrapped height of the obstacle text: a height of 40 with pad 10 puts the first
    // row at 50.
    const int firstY = obstacle->y() + obstacle->height() + pad;
    stockRow(central,
             {{{eResourceType::food, house->food()},
               {eResourceType::fleece, house->fleece()},
               {eResourceType::oliveOil, house->oil()}}},
             firstY);
    const auto* const elite = dynamic_cast<const eEliteHousing*>(house);
    // The second row is a fixed 3 * pad below the top of the first, whatever height that row has.
    if(elite) {
        stockRow(central,
                 {{{eResourceType::wine, elite->wine()},
                   {eResourceType::armor, elite->arms()},
                   {eResourceType::horse, elite->horses()}}},
                 firstY + 3 * pad);
    }

    std::string peopleText = std::to_string(people) + " " + gameText(127, 15);
    // A level outside the capacity table has no capacity to compare with.
    const int level = house->level();
    const auto& capacities = house->capacities();
    // The bounds are tested before the table is read. A full house adds nothing, while 12
    // residents with a capacity of 16 add a 4.
    if(level >= 0 && level < static_cast<int>(capacities.size()) && capacities[level] != people) {
        peopleText += "  " + gameText(127, 17) + " " + std::to_string(capacities[level] - people);
    }
    auto* const peopleLabel = new eLabel(window());
    peopleLabel->setSmallFontSize();
    peopleLabel->setSmallPadding();
    peopleLabel->setText(peopleText);
    peopleLabel->fitContent();
    frame->addWidget(peopleLabel);
    // Sets the y from which the tax line below is placed, so it must come before that line.
    peopleLabel->align(eAlignment::top | eAlignment::hcenter);

    const int taxes = house->taxesPaidThisMonth();
    const std::string taxText = taxes != 0 ? gameText(127, 19) + " " + std::to_string(taxes) +
                                                 " " + gameText(8, 1) + " " + gameText(127, 20)
                                           : gameText(127, 18);
    eLabel* const taxLabel =
        frameLine(frame, taxText, peopleLabel->y() + peopleLabel->height());

    // Stays 0 for a house that is not an eSmallHouse, which then reads text 21.
    int k = 0;
    if(const auto* const common = dynamic_cast<const eSmallHouse*>(house)) {
        // The divisor is a seventh of 100, giving seven steps: hygiene 100 gives 0 and 40 gives
        // floor(4.2) = 4, so text 25. Hygiene 0 would come to about 7, which the clamp holds at 6,
        // short of text 28 used for missing food.
        k = static_cast<int>(std::floor((100 - common->hygiene()) / 14.285714285714286));
        k = std::clamp(k, 0, 6);
    }
    eLabel* const healthLabel =
        frameLine(frame, gameText(127, 21 + k), taxLabel->y() + taxLabel->height());
    if(house->food() == 0) {
        frameLine(frame, gameText(127, 28), healthLabel->y() + healthLabel->height());
    }
}
