#include "board/ethreadcharacter.h"

void eThreadCharacter::load(const eCharacterBase& src) {
    // The type is fixed at construction: start from a fresh record so that
    // the fields not taken from src keep their defaults.
    static_cast<eCharacterBase&>(*this) = eCharacterBase(src.type());
    setActionTypeValue(src.actionType());
    setCityId(src.cityId());
    setBoardCityId(src.boardCityId());
    setBusy(src.busy());
    setHp(src.hp());
}
