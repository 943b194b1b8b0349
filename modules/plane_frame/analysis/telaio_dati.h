#pragma once
// The plane frame's input record: the fifteen box texts and their values, the counts, the three
// load switches and the modes, and every input array by storey, bay and column line. Storeys run
// 1 … NumImpalcati from the ground up, column lines 1 … NumPilastri from the left, bays
// 1 … NumCampate (bay j from line j to line j + 1); element 0 of every dimension exists and is
// not used. An array value never set (a new item, an empty line of the file) is empty, and the
// grids show it as an empty cell; favourable marks are texts ("×" or empty).
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/util/campi_caselle.h"

namespace dunor {

inline constexpr int kNumCampiTelaio = 15;
inline constexpr int kMinPilastriTelaio = 2, kMaxPilastriTelaio = 51;
inline constexpr int kMinImpalcatiTelaio = 1, kMaxImpalcatiTelaio = 100;

// The boxes TXT_Dati(0) … TXT_Dati(14).
enum CasellaTelaio : int {
    kTpRck = 0,
    kTpSigmaCAmm,
    kTpTauC0,
    kTpTauC1,
    kTpTauTorsione,
    kTpSigmaFeAmm,
    kTpFcd,
    kTpNumPilastri,
    kTpNumImpalcati,
    kTpCopriferro,
    kTpTauRd,
    kTpFctd,
    kTpFyk,
    kTpFyd,
    kTpCoeffOmog,
};

// An array element: a number, or nothing entered.
using ValoreTelaio = std::optional<double>;
inline double V(const ValoreTelaio& v) { return v.value_or(0); }

// [storey][bay or line], 0 … NumImpalcati by 0 … NumPilastri.
using TabellaTelaio = std::vector<std::vector<ValoreTelaio>>;
using TabellaTestiTelaio = std::vector<std::vector<std::string>>;

struct DatiTelaio {
    // The box texts as typed (ValoriDati) and the values LeggiDatiMaschera reads from them.
    std::array<std::string, kNumCampiTelaio> TestoDati{};
    double Rck = 0, SigmaCAmm = 0, TauC0 = 0, TauC1 = 0, TauTorsione = 0, SigmaFeAmm = 0, Fcd = 0;
    double Copriferro = 0, TauRd = 0, Fctd = 0, Fyk = 0, Fyd = 0, CoeffOmog = 0;
    int NumPilastri = 0, NumImpalcati = 0, NumCampate = 0;

    // Switches: 1 on, 0 off; MetodoCalcolo 1 limit states, else allowable stresses.
    int ModoCarichi = 0, ModoTensioni = 0, CarichiVerticali = 1, CarichiOrizzontali = 0, CarichiNodali = 0;
    int MetodoCalcolo = 0;
    std::string TipoAcciaio, ClasseCls;

    std::vector<ValoreTelaio> NomePilastro;  // [line]
    std::vector<ValoreTelaio> LuceTrave;     // [bay], the same on every storey [cm]
    std::vector<ValoreTelaio> LuceRitto;     // [storey], storey height [cm]
    TabellaTelaio BaseTrave, AltezzaTrave;   // [storey][bay]; width 0: no beam there [cm]
    TabellaTelaio BaseRitto, AltezzaRitto;   // [storey][line] [cm]
    TabellaTelaio CaricoPermTrave, CaricoVarTrave, CodiceCaricoTrave;  // [storey][bay] kg/m
    TabellaTestiTelaio FavorevoleTrave;
    TabellaTelaio MomentoNodo, CodiceMomentoNodo;  // [storey][line] kg m
    TabellaTestiTelaio FavorevoleMomentoNodo;
    std::vector<ValoreTelaio> ForzaOrizzontale, CodiceForzaOrizz;  // [storey] kg
    std::vector<std::string> FavorevoleForzaOrizz;
    // Permanent + variable, formed whenever the loads are read [storey][bay].
    std::vector<std::vector<double>> CaricoTotTrave;

    bool operator==(const DatiTelaio&) const = default;
};

// Box i → the value it feeds; the two counts are whole numbers kept apart.
inline constexpr auto kCampiCaselleTelaio = TabellaCampi<DatiTelaio, kNumCampiTelaio>(
    &DatiTelaio::Rck, &DatiTelaio::SigmaCAmm, &DatiTelaio::TauC0, &DatiTelaio::TauC1, &DatiTelaio::TauTorsione,
    &DatiTelaio::SigmaFeAmm, &DatiTelaio::Fcd, nullptr, nullptr, &DatiTelaio::Copriferro, &DatiTelaio::TauRd,
    &DatiTelaio::Fctd, &DatiTelaio::Fyk, &DatiTelaio::Fyd, &DatiTelaio::CoeffOmog);

// Every input array sized for the counts, empty (the counts and NumCampate set too).
void DimensionaTelaio(DatiTelaio& d, int pilastri, int impalcati);
// The counts changed: every value whose storey and bay or line still exist stays at that storey
// and item; new items are empty.
void RidimensionaTelaio(DatiTelaio& d, int pilastri, int impalcati);
// CaricoTotTrave of every beam from its two loads.
void FormaCaricoTotale(DatiTelaio& d);

// A load code as the solver and the file take it: 0 or nothing counts as 1.
int CodiceEffettivo(const ValoreTelaio& c);

// The new frame of a project without defaults: 3 column lines, 2 storeys, spans 500, storeys
// 320, beams 30 × 50, columns 30 × 40, permanent 2000 and variable 1000 kg/m of code 2, C25/30,
// B450C, cover 3, n 15, automatic stresses, limit states.
DatiTelaio TelaioIniziale();

}  // namespace dunor
