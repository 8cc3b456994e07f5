#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <SDL2/SDL_rect.h>

struct SDL_Renderer;

#include "ui/elabel.h"

class eGameBoard;
class eInterfaceTextures;
class eTexture;
class eWorldBoard;
class eWorldCity;

// One army on its way between two world cities, as the world map draws it.
struct eArmyMarker {
    enum eKind { raid = 0, attack = 1, troops = 2, goingHome = 3 };

    // Whose army it is: its player and nationality choose the icon, its
    // relationship the text.
    std::shared_ptr<eWorldCity> owner;
    std::shared_ptr<eWorldCity> from;
    std::shared_ptr<eWorldCity> to;
    // The share of the journey done, 0 to 1.
    double progress = 0.;
    // 0 draws no army icon; 1 to 3 choose the icon.
    int size = 0;
    // Hero types (0 to 7) travelling with the army.
    std::vector<int> heroes;
    int kind = attack;
};

// The world map of a campaign: the map picture (the label's texture), the
// place names, every shown world city with its icon, banner, strength and
// economy icons, unrest and name, and the armies on their way, each where
// the calendar has brought it. Over the picture lie invisible markers, one
// over each army and each shown city: pressing a city selects it, pressing
// an army describes it, a right press on the picture clears the selection;
// in the scenario editor a city is dragged to a new place.
//
// In selection mode (the colony choice) only the selectable cities are
// shown, and pressing one makes it the only active one of them.
class eWorldMapWidget : public eLabel {
public:
    using eSelectAction = std::function<void(const std::shared_ptr<eWorldCity>&)>;
    using eInfoAction = std::function<void(const std::string&)>;

    explicit eWorldMapWidget(eMainWindow* window);

    // Only with a board are armies drawn; without a world board only the
    // picture is.
    void setBoard(eGameBoard* board) { mBoard = board; }
    void setWorldBoard(eWorldBoard* world) { mWorldBoard = world; }
    eGameBoard* board() const { return mBoard; }
    eWorldBoard* worldBoard() const { return mWorldBoard; }
    void setSelectionMode(bool s) { mSelectionMode = s; }
    bool selectionMode() const { return mSelectionMode; }
    void setSelectableCities(const std::vector<std::shared_ptr<eWorldCity>>& cities) {
        mSelectableCities = cities;
    }
    const std::vector<std::shared_ptr<eWorldCity>>& selectableCities() const {
        return mSelectableCities;
    }
    // Called with the pressed city, or an empty one for a right press.
    void setSelectCityAction(const eSelectAction& a) { mSelectCityAction = a; }
    // Called with the description of a pressed army.
    void setInfoAction(const eInfoAction& a) { mInfoAction = a; }

    // Shows the picture of a map id (0-11, each loaded once) and sizes the
    // widget to it plus the padding; any other id shows no picture.
    void setMap(int mapId);
    int mapId() const { return mMapId; }
    // Deletes the markers after the frame and makes new ones for the armies
    // and the shown cities, as they are now. The owner calls it whenever
    // cities, armies or the world change.
    void updateWidgets();

    void paintEvent(ePainter& painter) override;
    // A right press selects no city; nothing else is taken.
    bool mousePressEvent(const eMouseEvent& e) override;

    // The armies of the board's army events (in list order, each split by
    // owner in ascending id, then its allies) and of the invasions that
    // have set out without an army event of their own. An army whose ends
    // are not cities of the world is left out.
    std::vector<eArmyMarker> armyMarkers(eGameBoard* board) const;
    // Whether the map shows the city (editorMode: every city).
    bool isCityShown(const std::shared_ptr<eWorldCity>& city, bool editorMode) const;
    // The press action of a city marker.
    void pressCity(const std::shared_ptr<eWorldCity>& city);
    // The press action of an army marker: its text to the info action.
    void showArmyInfo(const eArmyMarker& marker);
    // Where an army is drawn, in the widget.
    SDL_Point armyPosition(const eArmyMarker& marker) const;

    // The sprites of the world map; null where the tables have none (a
    // type, nationality, direction or hero outside them).
    static std::shared_ptr<eTexture> cityIcon(const eInterfaceTextures& t, const eWorldCity& city);
    static std::shared_ptr<eTexture> cityBanner(const eInterfaceTextures& t, const eWorldCity& city,
                                                int frame);
    static std::shared_ptr<eTexture> armyIcon(const eInterfaceTextures& t, const eWorldCity& owner,
                                              bool human, int size);
    static std::shared_ptr<eTexture> heroIcon(const eInterfaceTextures& t, int hero);
    // The index in game text group 47 describing an army of the kind.
    static int armyTextIndex(const eWorldCity& owner, bool human, int kind);

    // Incremented at every paint; picks the frame of the animations.
    int paintCount() const { return mPaintCount; }
    // How many texts (place and city names) have been rendered: each once.
    int textTextureCount() const { return static_cast<int>(mTextTextures.size()); }

private:
    void drawCity(ePainter& painter, const eInterfaceTextures& t, double scale, bool editor,
                  const eWorldCity& city, const eWorldCity* home);
    void drawArmy(ePainter& painter, const eInterfaceTextures& t, double scale,
                  const eArmyMarker& marker);
    // The rendered text, made once (on the renderer that paints it).
    const std::shared_ptr<eTexture>& textTexture(SDL_Renderer* renderer, const std::string& text,
                                                 int colourStyle);
    // The world board's human player; -1 without one.
    int humanPlayer() const;

    bool mSelectionMode = false;
    std::vector<std::shared_ptr<eWorldCity>> mSelectableCities;
    eGameBoard* mBoard = nullptr;
    eWorldBoard* mWorldBoard = nullptr;
    int mMapId = -1;
    int mPaintCount = 0;
    std::map<std::string, std::shared_ptr<eTexture>> mTextTextures;
    eSelectAction mSelectCityAction;
    eInfoAction mInfoAction;
};
