#include "modules/slab_opening/analysis/foro_input.h"

#include <algorithm>

#include "common/util/numeri_input.h"
#include "modules/slab_opening/analysis/foro_profili.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

std::string StringaRigidezzeForo(const DatiForo& d) {
    if (!d.RigFle && !d.RigTag && !d.RigAss) return "0";
    std::string s;
    if (d.RigFle) s += '1';
    if (d.RigTag) s += '2';
    if (d.RigAss) s += '3';
    if (d.MostraRigid) s += '4';
    return s;
}

void ApplicaStringaRigidezzeForo(DatiForo& d, std::string_view s) {
    for (std::size_t p = 0; p < s.size(); ++p) {
        const std::string_view resto = s.substr(p);
        const auto ha = [&resto](char c) { return resto.find(c) != std::string_view::npos; };
        if (ha('0'))
            d.RigFle = d.RigTag = d.RigAss = 0;
        else if (ha('1'))
            d.RigFle = 1;
        else if (ha('2'))
            d.RigTag = 1;
        else if (ha('3'))
            d.RigAss = 1;
        else if (ha('4'))
            d.MostraRigid = 1;
    }
}

std::string CodiceMaterialeForo(const DatiForo& d) {
    std::string c = d.MaterialeCA == 1 ? "1" : "2";
    c += d.Profilo ? '1' : '0';
    c += std::to_string(std::max(d.ClasseFe, -1) + 1);
    c += std::to_string(std::max(d.ProfiloScelto, -1) + 1);
    return c;
}

namespace {

// The index a part of the code selects: its whole number less one, -1 for none.
int voce_del_codice(std::string_view parte) {
    const std::string t = rt::trim(parte);
    if (t.empty() || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; })) return -1;
    if (t.size() > 4) return -1;
    return std::stoi(t) - 1;
}

}  // namespace

void ApplicaCodiceMaterialeForo(DatiForo& d, std::string_view codice) {
    if (!codice.empty() && codice[0] == '1') {
        d.MaterialeCA = 1;
        d.MaterialeAcciaio = 0;
    } else if (!codice.empty() && codice[0] == '2') {
        d.MaterialeAcciaio = 1;
        d.MaterialeCA = 0;
    }
    if (codice.size() > 1 && (codice[1] == '0' || codice[1] == '1')) d.Profilo = codice[1] - '0';
    d.ClasseFe = codice.size() > 2 ? voce_del_codice(codice.substr(2, 1)) : -1;
    if (d.ClasseFe >= static_cast<int>(kClassiFeForo.size())) d.ClasseFe = -1;
    d.ProfiloScelto = codice.size() > 3 ? voce_del_codice(codice.substr(3)) : -1;
    // A position past the catalogue names no profile.
    if (d.ProfiloScelto >= kNumProfiliForo) d.ProfiloScelto = -1;
    if (d.ClasseFe >= 0) d.TensioneSnervamento = kClassiFeForo[d.ClasseFe].snervamento;
}

int VoceAcciaioForo(double Fyk) {
    for (std::size_t k = 0; k < kAcciaiForo.size(); ++k)
        if (kAcciaiForo[k].Fyk == Fyk) return static_cast<int>(k);
    return -1;
}

int VoceClasseClsForo(double Rck) {
    for (std::size_t k = 0; k < kClassiClsForo.size(); ++k)
        if (kClassiClsForo[k].Rck == Rck) return static_cast<int>(k);
    return -1;
}

int VoceClasseFeForo(double snervamento) {
    for (std::size_t k = 0; k < kClassiFeForo.size(); ++k)
        if (kClassiFeForo[k].snervamento == snervamento) return static_cast<int>(k);
    return -1;
}

int ProssimaCasellaForo(int i, int scheda, const std::function<bool(int)>& abilitata) {
    int j = i;
    for (int passo = 0; passo <= kNumCampiForo; ++passo) {
        ++j;
        if (scheda == kSchedaForoElastici && j == 7)
            j = 0;
        else if (scheda == kSchedaForoForo && j == 12)
            j = 8;
        else if (scheda == kSchedaForoSolaio && j == kNumCampiForo)
            j = 12;
        if (j >= kNumCampiForo || j == i) return -1;
        if (abilitata(j)) return j;
    }
    return -1;
}

std::optional<double> LimiteCasellaForo(const DatiForo& d, int i) {
    const auto v = [&d](int k) { return d.Valori[k]; };
    switch (i) {
    case kForoLuceForoX: return v(kForoLuceSolaioX) - v(kForoDistanzaForoX);
    case kForoLuceForoY: return v(kForoLuceSolaioY) - v(kForoDistanzaForoY);
    case kForoDistanzaForoX: return v(kForoLuceSolaioX) - v(kForoLuceForoX);
    case kForoDistanzaForoY: return v(kForoLuceSolaioY) - v(kForoLuceForoY);
    case kForoFasciaPiena: return 50 - std::min(v(kForoBaseTraveBordoSin), v(kForoBaseTraveBordoDes)) / 2;
    case kForoDistanzaPrimaFasciaLaterizi: return v(kForoBaseTraveBordoInf);
    case kForoBaseTraveSup:
        return v(kForoBaseTraveBordoSup) + v(kForoLuceSolaioY) - v(kForoLuceForoY) - v(kForoDistanzaForoY);
    case kForoBaseTraveInf: return v(kForoDistanzaForoY) + v(kForoBaseTraveBordoInf);
    case kForoBaseTraveSin: return v(kForoDistanzaForoX) + v(kForoBaseTraveBordoSin);
    case kForoBaseTraveDes:
        return v(kForoBaseTraveBordoDes) + v(kForoLuceSolaioX) - v(kForoLuceForoX) - v(kForoDistanzaForoX);
    case kForoDistXVertice: return v(kForoLuceForoX);
    case kForoDistYVertice: return v(kForoLuceForoY);
    default: return std::nullopt;
    }
}

EsitoLimiteForo ApplicaLimiteForo(DatiForo& d, int i, const std::string& acapo) {
    EsitoLimiteForo e;
    const std::optional<double> limite = LimiteCasellaForo(d, i);
    // The value with either separator: "37,9" is above 37,5 whatever the user's locale.
    if (!limite || !(ValoreCasellaForo(d.TestoDati[i]) > *limite)) return e;
    ImpostaCasellaForo(d, i, *limite);
    e.sostituito = true;
    const auto messaggio = [&acapo](const char* asse, const char* trave) {
        return std::string("Per aumentare la luce del foro lungo ") + asse + "," + acapo +
               "incrementare la luce del solaio in direzione " + asse + acapo + "oppure" + acapo +
               "diminuire la distanza dal filo interno della trave " + trave + "." + acapo;
    };
    if (i == kForoLuceForoX) e.messaggio = messaggio("X", "sinistra");
    if (i == kForoLuceForoY) e.messaggio = messaggio("Y", "inferiore");
    return e;
}

void AggiornaLarghezzaLaterizioForo(DatiForo& d) {
    d.LarghezzaLaterizio =
        d.VincoloLaterizi ? d.Valori[kForoInterasseTravetti] - d.Valori[kForoSpessoreNervatura] : 40;
}

void AggiornaTensioniForo(DatiForo& d) {
    if (d.TestoDati[kForoRck].empty()) return;
    const std::array<double, 4> t = TensioniAmmissibiliDaRck(d.Valori[kForoRck]);
    const int caselle[4] = {kForoSigmaCAmm, kForoTauC0, kForoTauC1, kForoTauTorsione};
    for (int k = 0; k < 4; ++k)
        if (t[k] > 0) {
            d.TestoDati[caselle[k]] = rt::number_text(t[k]);
            d.Valori[caselle[k]] = t[k];
        }
}

std::string TestoCasellaForo(int i, double v) {
    switch (i) {
    case kForoTauC0:
    case kForoTauC1:
    case kForoTauTorsione:
    case kForoFcd:
    case kForoTauRd:
    case kForoFctd: return rt::format_number(v, "0.0#");
    case kForoFyk:
    case kForoFyd: return rt::format_number(v, "0");
    default: return rt::number_text(v);
    }
}

void ImpostaCasellaForo(DatiForo& d, int i, double v) {
    d.TestoDati[i] = rt::number_text(v);
    d.Valori[i] = v;
}

}  // namespace dunor
