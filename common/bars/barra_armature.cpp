#include "common/bars/barra_armature.h"

#include <cstdio>
#include <string>

#include "platform/ui/bars.h"

namespace dunor {
namespace {

struct PulsanteBarraArmature {
    int stile;
    const char* suggerimento;
};
constexpr PulsanteBarraArmature kBarra[28] = {
    {platform::tbrDefault, "Carica armatura ultimo salvataggio"},
    {platform::tbrDefault, "Salva armatura corrente"},
    {platform::tbrDefault, "Proprietà"},
    {platform::tbrSeparator, ""},
    {platform::tbrDropdown, "Finestra grafici"},
    {platform::tbrDefault, "Aggiorna finestra grafici"},
    {platform::tbrSeparator, ""},
    {platform::tbrDefault, "Allinea al copriferro"},
    {platform::tbrDefault, "Allinea ai pilastri"},
    {platform::tbrDefault, "Centra sull'appoggio"},
    {platform::tbrSeparator, ""},
    {platform::tbrDefault, "Aumenta numero ferri"},
    {platform::tbrDefault, "Riduci numero ferri"},
    {platform::tbrSeparator, ""},
    {platform::tbrDefault, "Aumenta diametro"},
    {platform::tbrDefault, "Riduci diametro"},
    {platform::tbrSeparator, ""},
    {platform::tbrDefault, "Aumenta passo staffe"},
    {platform::tbrDefault, "Riduci passo staffe"},
    {platform::tbrSeparator, ""},
    {platform::tbrDefault, "Elimina selezione"},
    {platform::tbrDefault, "Elimina Staffe"},
    {platform::tbrDefault, "Elimina Longitudinali"},
    {platform::tbrDefault, "Elimina Tutto"},
    {platform::tbrSeparator, ""},
    {platform::tbrPlaceholder, ""},
    {platform::tbrDefault, "Aggiorna Calcoli"},
    {platform::tbrSeparator, ""},
};

// The place of the snap box [twips].
constexpr double kLarghezzaSnap = 1500;

}  // namespace

void CreaBarraArmature(platform::Toolbar& barra, std::initializer_list<const char*> voci_grafici, bool muro) {
    int immagine = 0;
    for (int k = 0; k < 28; ++k) {
        if (muro && k >= 25) break;
        const PulsanteBarraArmature& d = kBarra[k];
        std::string chiave;
        if (d.stile != platform::tbrSeparator && d.stile != platform::tbrPlaceholder) {
            char k[32];
            std::snprintf(k, sizeof k, "TraveCon_ImageList2_%02d", ++immagine);
            chiave = k;
        }
        auto& b = barra.add_button(chiave, "", d.stile);
        b.SetToolTipText(d.suggerimento);
        if (d.stile == platform::tbrPlaceholder) b.SetWidth(kLarghezzaSnap);
    }
    if (muro) {
        barra.add_button("Muro_ImageList2_20", "", platform::tbrDefault).SetToolTipText("Duplica ferro selezionato");
        barra.add_button("", "", platform::tbrSeparator);
        barra.add_button("TraveCon_ImageList2_19", "", platform::tbrDefault).SetToolTipText("Aggiorna Calcoli");
    }
    auto& grafici = barra.Buttons(5);
    for (const char* v : voci_grafici) grafici.add_button_menu("", v);
}

EffettoPulsante EffettoPulsanteBarra(int indice, std::string_view s) {
    const bool barra = s == "Long", blocco = s == "Staf";
    const auto parola = [](const char* p) { return EffettoPulsante{AzioneBarra::Parola, p}; };
    const auto una = [&](const char* long_, const char* staf) {
        if (barra && long_) return parola(long_);
        if (blocco && staf) return parola(staf);
        return EffettoPulsante{};
    };
    switch (indice) {
        case 1: return {AzioneBarra::Carica, {}};
        case 2: return {AzioneBarra::Salva, {}};
        case 3: return una("Long_Modifica", "Staf_Modifica");
        case 6: return {AzioneBarra::AggiornaGrafici, {}};
        case 8: return una(nullptr, "Staf_AllineaCopriFe");
        case 9: return una("Long_AllineaAssiPil", "Staf_AllineaFiloPil");
        case 10: return una("Long_CentraAppog", nullptr);
        case 12: return una("Long_AumentaNum", nullptr);
        case 13: return una("Long_DiminuisceNum", nullptr);
        case 15: return una("Long_AumentaFi", "Staf_AumentaFi");
        case 16: return una("Long_DiminuisceFi", "Staf_DiminuisceFi");
        case 18: return una(nullptr, "Staf_AumentaPasso");
        case 19: return una(nullptr, "Staf_DiminuiscePasso");
        case 21: return {AzioneBarra::EliminaSel, {}};
        case 22: return {AzioneBarra::EliminaStaffe, {}};
        case 23: return {AzioneBarra::EliminaLongitudinali, {}};
        case 24: return {AzioneBarra::EliminaTutto, {}};
        case 27: return {AzioneBarra::AggiornaCalcoli, {}};
        default: return {};
    }
}

EffettoPulsante EffettoPulsanteBarraMuro(int indice, std::string_view s) {
    const bool barra = s == "Long";
    const bool etichetta = s == "LabRip1" || s == "LabRip2" || s == "LabRipFond" || s == "LabRipDent";
    const auto due = [&](const char* long_, const char* rip) {
        if (barra && long_) return EffettoPulsante{AzioneBarra::Parola, long_};
        if (etichetta && rip) return EffettoPulsante{AzioneBarra::Parola, rip};
        return EffettoPulsante{};
    };
    switch (indice) {
        case 1: return {AzioneBarra::Carica, {}};
        case 2: return {AzioneBarra::Salva, {}};
        case 3: return due("Long_Modifica", nullptr);
        case 9: return due("Long_AllineaAssiPil", nullptr);
        case 10: return due("Long_CentraAppog", nullptr);
        case 12: return due("Long_AumentaNum", "Rip_AumentaNum");
        case 13: return due("Long_DiminuisceNum", "Rip_DiminuisceNum");
        case 15: return due("Long_AumentaFi", "Rip_AumentaFi");
        case 16: return due("Long_DiminuisceFi", "Rip_DiminuisceFi");
        case 18: return due(nullptr, "Rip_AumentaPasso");
        case 19: return due(nullptr, "Rip_DiminuiscePasso");
        case 21: return {AzioneBarra::Parola, "Long_Elimina"};
        case 26: return {AzioneBarra::Parola, "Long_Duplica"};
        case 28: return {AzioneBarra::AggiornaCalcoli, {}};
        default: return {};
    }
}

std::string_view SelezioneInUso(const StatoArmature& a) {
    if (a.TipoSelezione == "Long" && a.FerroSel >= 1 && a.FerroSel <= a.NumFerri) return "Long";
    if (a.TipoSelezione == "Staf" && a.StaffaSel >= 1 && a.StaffaSel <= a.NumStaffe) return "Staf";
    return "";
}

}  // namespace dunor
