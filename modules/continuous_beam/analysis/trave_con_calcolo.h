#pragma once
// The continuous beam as the analysis works on it: its own copy of the beam's data, which the
// run switches to metres and to design values and back. Each switch records the state it left,
// so a repeated switch, or a return without the switch, changes nothing.
//
// Indices: span 0 … NumCampate + 1 (0 the left cantilever, NumCampate + 1 the right one; a
// cantilever of length 0 does not exist); support 1 … NumCampate + 1 (element 0 unused), the
// left end of span i. Load rows are numbered from 1: row r is element r − 1 of its vector.
#include <array>
#include <string>
#include <vector>

namespace dunor {

struct CaricoDistribuitoTrave {
    double Iniziale = 0, Finale = 0;   // kg/m at the row's start and end
    double Distanza = 0, Ampiezza = 0; // start from the span's left end, extent (cm or m)
    int Codice = 1;                    // 1 permanent, 2 … 12 variable
    bool Favorevole = false;
    double InizialeCar = 0, FinaleCar = 0;  // characteristic backups
};

struct ForzaTrave {
    double Valore = 0;    // kg, downward positive
    double Distanza = 0;  // from the span's left end (cm or m)
    int Codice = 1;
    bool Favorevole = false;
    double ValoreCar = 0;
};

struct CoppiaTrave {
    double Valore = 0;    // kg·m, clockwise positive
    double Distanza = 0;
    int Codice = 1;
    bool Favorevole = false;
    double ValoreCar = 0;
};

struct CampataTrave {
    double LuceCampata = 0;
    double CaricoG1 = 0, CaricoG2 = 0;  // kg/m
    double BaseAnima = 0, BaseMaggiore = 0, AltezzaAla = 0, AltezzaTotale = 0;
    std::vector<CaricoDistribuitoTrave> CarDistr;
    std::vector<ForzaTrave> Forze;
    std::vector<CoppiaTrave> Coppie;

    bool Esiste() const { return LuceCampata > 0; }
    bool HaCarichi() const {
        return CaricoG1 != 0 || CaricoG2 != 0 || !CarDistr.empty() || !Forze.empty() ||
               !Coppie.empty();
    }
};

// Partial factors of the method in force.
struct CoefficientiParziali {
    double CoeffG1 = 1, CoeffG2 = 1, CoeffQ = 1;
    double CoeffG1Fav = 1, CoeffG2Fav = 1, CoeffQFav = 1;
};

struct TraveCalcolo {
    int NumCampate = 0;
    std::vector<CampataTrave> Campate;          // 0 … n + 1
    std::vector<std::string> NomeAppoggio;      // 1 … n + 1
    std::vector<double> LarghezzaAppoggio;      // 1 … n + 1

    // Combination factors by load code 1 … 13 (element 0 unused).
    std::array<double, 14> Psi0{}, Psi1{}, Psi2{};
    CoefficientiParziali Coefficienti;
    std::vector<std::string> CaricoVarPrincipale;  // 0 … n + 1: "Q3", "F1", "M2", "F0"

    // Per span 0 … n + 1: ratio of the rare, quasi-permanent and frequent combination to the
    // ultimate one, for the distributed loads alone, the forces alone, the couples alone, and for
    // the span as a whole (each kind weighted by its simply supported mid-span moment).
    std::vector<double> CoeffRaraCarDistr, CoeffQPCarDistr, CoeffFrequenteCarDistr;
    std::vector<double> CoeffRaraForze, CoeffQPForze, CoeffFrequenteForze;
    std::vector<double> CoeffRaraCoppie, CoeffQPCoppie, CoeffFrequenteCoppie;
    std::vector<double> CoeffRaraCampata, CoeffQPCampata, CoeffFrequenteCampata;

    bool InMetri = false;         // lengths in m (else cm)
    bool ValoriDiCalcolo = false; // loads hold design values (else characteristic)

    int n() const { return NumCampate; }
    CampataTrave& campata(int i) { return Campate.at(static_cast<std::size_t>(i)); }
    const CampataTrave& campata(int i) const { return Campate.at(static_cast<std::size_t>(i)); }
};

// Lengths to metres and back: span lengths, section sizes, load positions and extents, support
// widths. Each does nothing when the lengths are already in that unit.
void TrasformaInMetri(TraveCalcolo& t);
void TrasformaInCentimetri(TraveCalcolo& t);

// Partial factors of the method (1 limit states, otherwise allowable stresses).
CoefficientiParziali CoefficientiMetodo(int MetodoCalcolo);

// The leading variable load of every span (lengths in cm or m, characteristic values).
void CaricoPrincipale(TraveCalcolo& t);

// Loads to their ultimate design values (keeping the characteristic ones) and the ratios of the
// service combinations; and back. Each does nothing when the loads already hold those values.
void AttivaValoriDiCalcolo(TraveCalcolo& t);
void AttivaValoriCaratteristici(TraveCalcolo& t);

// True when the row (kind 'Q', 'F' or 'M', number from 1) is its span's leading load.
bool RigaPrincipale(const TraveCalcolo& t, int campata, char tipo, int riga);

}  // namespace dunor
