#include "common/bars/menu_ferri.h"

#include <array>

#include "common/bars/tabelle_ferri.h"
#include "runtime/text.h"
#include "common/stato_modulo.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"

namespace dunor {
namespace {

constexpr VocePopup kStaffe[] = {
    {"PU_Staf_AllineaCopriFe", "Allinea al copriferro...", true},
    {"PU_Staf_AllineaFiloPil", "Allinea al filo dei pilastri...", true},
    {"PU_Staf_separa1", "-", true},
    {"PU_Staf_AumentaFi", "Aumenta diametro staffe", true},
    {"PU_Staf_DiminuisceFi", "Riduci diametro staffe", true},
    {"PU_Staf_separa2", "-", true},
    {"PU_Staf_AumentaPasso", "Aumenta passo", true},
    {"PU_Staf_RiduciPasso", "Riduci passo", true},
    {"PU_Staf_separa3", "-", true},
    {"PU_Staf_Elimina", "Elimina gruppo staffe", true},
    {"PU_Staf_Duplica", "Duplica gruppo staffe", false},
    {"PU_Staf_separa4", "-", true},
    {"PU_Staf_Modifica", "Proprietà", true},
    {"PU_Staf_separa5", "-", true},
    {"PU_Staf_VisPos", "Visualizza posizione staffa", false},
    {"PU_Staf_Annulla", "Annulla", true},
};

constexpr VocePopup kLong[] = {
    {"PU_Long_AllineaAssiPil", "Allinea agli assi dei pilastri...", true},
    {"PU_Long_CentraAppog", "Centra sull'appoggio...", true},
    {"PU_Long_AllineaRampa", "Allinea alla rampa...", false},
    {"PU_Long_separa1", "-", true},
    {"PU_Long_AumentaFi", "Aumenta diametro ferro", true},
    {"PU_Long_DiminuisceFi", "Riduci diametro ferro", true},
    {"PU_Long_separa2", "-", true},
    {"PU_Long_AumentaNum", "Aumenta numero ferri", true},
    {"PU_Long_DiminuisceNum", "Riduci numero ferri", true},
    {"PU_Long_separa3", "-", true},
    {"PU_Long_Elimina", "Elimina ferro", true},
    {"PU_Long_Copia", "Duplica ferro", false},
    {"PU_Long_Ridistribuisci", "Ridistribuisci lunghezze", false},
    {"PU_Long_separa4", "-", true},
    {"PU_Long_Modifica", "Proprietà", true},
    {"PU_Long_separa6", "-", false},
    {"PU_Long_AumentaPasso", "Aumenta Passo", false},
    {"PU_Long_RiduciPasso", "Riduci Passo", false},
    {"PU_Long_separa5", "-", true},
    {"PU_Long_Annulla", "Annulla", true},
};

constexpr VocePopup kSez[] = {{"PU_ModificaSez", "Modifica sezione", true}};

constexpr VocePopup kProf[] = {
    {"PU_Prof_Modifica", "Modifica profilo", true},
    {"PU_Prof_Annulla", "Annulla", true},
};

constexpr std::array<MenuPopup, 4> kMenu = {{
    {"PopUp_Staffe", "Popup Staffe", kStaffe},
    {"PopUp_Long", "PopUp Longitudinali", kLong},
    {"PopUp_Sez", "PopUp Sezioni", kSez},
    {"PU_Prof", "PopUp Profili", kProf},
}};

// The items that send one word whatever is selected.
struct Parola {
    std::string_view voce, parola;
};
constexpr Parola kParole[] = {
    {"PU_Staf_AllineaCopriFe", "Staf_AllineaCopriFe"},
    {"PU_Staf_AllineaFiloPil", "Staf_AllineaFiloPil"},
    {"PU_Staf_AumentaFi", "Staf_AumentaFi"},
    {"PU_Staf_DiminuisceFi", "Staf_DiminuisceFi"},
    {"PU_Staf_AumentaPasso", "Staf_AumentaPasso"},
    {"PU_Staf_RiduciPasso", "Staf_DiminuiscePasso"},
    {"PU_Staf_Elimina", "Staf_Elimina"},
    {"PU_Staf_Duplica", "Staf_Duplica"},
    {"PU_Staf_Modifica", "Staf_Modifica"},
    {"PU_Long_AllineaAssiPil", "Long_AllineaAssiPil"},
    {"PU_Long_CentraAppog", "Long_CentraAppog"},
    {"PU_Long_AllineaRampa", "Long_AllineaRampa"},
    {"PU_Long_AumentaNum", "Long_AumentaNum"},
    {"PU_Long_DiminuisceNum", "Long_DiminuisceNum"},
    {"PU_Long_Elimina", "Long_Elimina"},
    {"PU_Long_Copia", "Long_Duplica"},
    {"PU_Long_Ridistribuisci", "Long_Ridistribuisci"},
    {"PU_Long_Modifica", "Long_Modifica"},
    {"PU_ModificaSez", "ModificaSez"},
    {"PU_Prof_Modifica", "ModificaProfilato"},
    {"PU_Prof_Annulla", "AnnullaProfilato"},
};

constexpr const char* kNascosteDaNascondiPopupLong[] = {
    "PU_Long_AllineaAssiPil", "PU_Long_AllineaRampa", "PU_Long_CentraAppog", "PU_Long_AumentaNum",
    "PU_Long_DiminuisceNum",  "PU_Long_AumentaFi",    "PU_Long_DiminuisceFi", "PU_Long_Modifica",
    "PU_Long_Copia",          "PU_Long_Elimina",      "PU_Long_Ridistribuisci", "PU_Long_separa1",
    "PU_Long_separa2",        "PU_Long_separa3",      "PU_Long_separa4",     "PU_Long_separa5",
};

}  // namespace

std::span<const MenuPopup> MenuPopupFerri() { return kMenu; }

std::string ParolaVocePopup(std::string_view voce, std::string_view selezione) {
    for (const auto& p : kParole)
        if (p.voce == voce) return std::string(p.parola);
    const bool ripartitori = rt::left(selezione, 6) == "LabRip";
    if (voce == "PU_Long_AumentaFi") return selezione == "Long" ? "Long_AumentaFi" : ripartitori ? "Rip_AumentaFi" : "";
    if (voce == "PU_Long_DiminuisceFi")
        return selezione == "Long" ? "Long_DiminuisceFi" : ripartitori ? "Rip_DiminuisceFi" : "";
    if (voce == "PU_Long_AumentaPasso") return ripartitori ? "Rip_AumentaPasso" : "";
    if (voce == "PU_Long_RiduciPasso") return ripartitori ? "Rip_DiminuiscePasso" : "";
    return {};
}

std::string MenuPopupPerSelezione() {
    const auto& t = Armature;
    const std::string& s = t.TipoSelezione;
    if ((s == "Long" && t.FerroSel > 0) || s == "LabRip1" || s == "LabRip2" || s == "LabRipFond" || s == "LabRipDent")
        return "PopUp_Long";
    if (s == "Staf" && t.StaffaSel > 0) return "PopUp_Staffe";
    if (rt::left(s, 3) == "Sez") return "PopUp_Sez";
    if (s == "Profilato") return "PU_Prof";
    return {};
}

bool CommutaPosizioneStaffe(bool spuntato) {
    auto& t = Armature;
    for (int j = 1; j <= t.NumStaffe; ++j) t.Staffe.MostraPosStaf(j) = spuntato ? 0 : 1;
    return !spuntato;
}

platform::Menu* VocePopupPrincipale(const char* nome) {
    if (!Modulo.FinestraPrincipale) return nullptr;
    return dynamic_cast<platform::Menu*>(Modulo.FinestraPrincipale->find(nome));
}

void NascondiPopupLong(platform::Form& principale) {
    for (const char* nome : kNascosteDaNascondiPopupLong) principale.control<platform::Menu>(nome).SetVisible(false);
}

void NascondiPopupLong() {
    if (Modulo.FinestraPrincipale != nullptr) NascondiPopupLong(*Modulo.FinestraPrincipale);
}

}  // namespace dunor
