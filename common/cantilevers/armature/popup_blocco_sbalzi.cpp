#include "common/cantilevers/armature/popup_blocco_sbalzi.h"

namespace dunor {

namespace {
constexpr const char* kNascoste[] = {"PU_Staf_Modifica", "PU_Staf_Elimina", "PU_Staf_separa4", "PU_Staf_separa5"};
}  // namespace

std::vector<VocePopupSbalzi> PopupBloccoSbalzi() {
    std::vector<VocePopupSbalzi> v = {{"PU_Staf_AllineaFiloPil", true, "Allinea al filo delle travi..."}};
    for (const char* nome : kNascoste) v.push_back({nome, false});
    return v;
}

std::vector<VocePopupSbalzi> DopoPopupBloccoSbalzi() {
    std::vector<VocePopupSbalzi> v;
    for (const char* nome : kNascoste) v.push_back({nome, true});
    return v;
}

}  // namespace dunor
