#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/eframedwidget.h"

class eButton;
class eLabel;
class eWorldCity;
struct eResourceTrade;

// The rows of a goods list: per good its icon, its name and the units
// traded with a player this year over the yearly limit ("used/max").
class eTradeTypesWidget : public eFramedWidget {
public:
    using eFramedWidget::eFramedWidget;

    // Deletes the old rows after the frame and makes one row for each
    // good, as high as twelve times the interface multiplier; the box
    // becomes as high as the rows.
    void setTypes(int playerId, const std::vector<eResourceTrade>& goods);
};

// One goods list of a world city, under its title.
class eWorldTradeWidget : public eWidget {
public:
    using eWidget::eWidget;

    void initialize(const std::string& title);
    void setTitle(const std::string& title);
    // Shows the list (none for null) for the player; the widget refits and
    // keeps its bottom edge where it was.
    void setGoods(int playerId, const std::vector<eResourceTrade>* goods);

    eLabel* titleLabel() const { return mTitle; }
    eTradeTypesWidget* rowsBox() const { return mRows; }
    const std::vector<eResourceTrade>* goods() const { return mGoods; }

private:
    const std::vector<eResourceTrade>* mGoods = nullptr;
    eLabel* mTitle = nullptr;
    eTradeTypesWidget* mRows = nullptr;
};

// The goods a world city buys and sells, as the world menu shows them: a
// title, a caption, and the two lists stacked at the bottom.
class eWorldGoodsWidget : public eWidget {
public:
    using eWidget::eWidget;

    // The owner sizes the panel first.
    void initialize();
    // The player whose trade the lists count.
    void setPlayerId(int id) { mPlayerId = id; }
    int playerId() const { return mPlayerId; }
    // Shows the city's lists (nothing for none or for the player's home).
    void setCity(const std::shared_ptr<eWorldCity>& city);

    eLabel* titleLabel() const { return mTitle; }
    eButton* caption() const { return mCaption; }
    eWorldTradeWidget* buysList() const { return mBuys; }
    eWorldTradeWidget* sellsList() const { return mSells; }

private:
    // The sells list at the bottom, the buys list right above it.
    void layoutLists();

    int mPlayerId = -1;
    eLabel* mTitle = nullptr;
    eButton* mCaption = nullptr;
    eWorldTradeWidget* mBuys = nullptr;
    eWorldTradeWidget* mSells = nullptr;
};
