#pragma once
// The steel-elements window's data: the joint's configuration (nine check boxes, five profile
// names, the option groups, nine box texts), the steel class of the truss tab, and the nineteen
// truss box texts of the five truss kinds with the values they stand for.
#include <array>
#include <string>

#include "common/util/campi_caselle.h"

namespace dunor {

// The joint's check boxes, in file order.
enum CasellaNodo : int {
    kChkPilastro, kChkPilEstSup, kChkPilEstInf, kChkTraveAnt, kChkTraveDs, kChkTraveLong, kChkTraveOrto,
    kChkTravePost, kChkTraveSn, kNumCaselleNodo
};
// The profile lists, in file order.
enum ProfiloNodo : int { kCmbPilastro, kCmbTraveAnt, kCmbTraveDs, kCmbTravePost, kCmbTraveSn, kNumProfiliNodo };
// The joint's option buttons that the file keeps, in file order (26 lines).
enum OpzioneNodo : int {
    kOpzBullonata, kOpzPilOrienH, kOpzPilOrienI, kOpzSaldata,
    kOpzLongContSup, kOpzLongContInf, kOpzLongSpez,
    kOpzSinPasPil, kOpzSinRidosPil, kOpzSinRidosOrto, kOpzSinProsec,
    kOpzDesPasPil, kOpzDesRidosPil, kOpzDesRidosOrto, kOpzDesProsec,
    kOpzOrtoContSup, kOpzOrtoContInf, kOpzOrtoSpez,
    kOpzAntPasPil, kOpzAntRidosPil, kOpzAntRidosLong, kOpzAntProsec,
    kOpzPostPasPil, kOpzPostRidosPil, kOpzPostRidosLong, kOpzPostProsec,
    kNumOpzioniNodo
};
// The joint's text boxes, in file order.
enum TestoNodo : int {
    kTxtPilTratto, kTxtAngTraSin, kTxtDistTraSin, kTxtAngTraDes, kTxtDistTraDes, kTxtAngTraAnt, kTxtDistTraAnt,
    kTxtAngTraPost, kTxtDistTraPost, kNumTestiNodo
};

// A group of option buttons of which one is selected. The four extensions' groups have a fifth
// option ("Passante contatto trave ort" / "… long") with no line of its own: it is the one
// selected when none of the four is.
struct GruppoOpzioni {
    std::array<int, 4> opzioni;
    int numero;
    bool quinta;
};
inline constexpr int kNumGruppiOpzioni = 8;
inline constexpr GruppoOpzioni kGruppiOpzioni[kNumGruppiOpzioni] = {
    {{kOpzBullonata, kOpzSaldata}, 2, false},
    {{kOpzPilOrienH, kOpzPilOrienI}, 2, false},
    {{kOpzLongContSup, kOpzLongContInf, kOpzLongSpez}, 3, false},
    {{kOpzSinPasPil, kOpzSinRidosPil, kOpzSinRidosOrto, kOpzSinProsec}, 4, true},
    {{kOpzDesPasPil, kOpzDesRidosPil, kOpzDesRidosOrto, kOpzDesProsec}, 4, true},
    {{kOpzOrtoContSup, kOpzOrtoContInf, kOpzOrtoSpez}, 3, false},
    {{kOpzAntPasPil, kOpzAntRidosPil, kOpzAntRidosLong, kOpzAntProsec}, 4, true},
    {{kOpzPostPasPil, kOpzPostRidosPil, kOpzPostRidosLong, kOpzPostProsec}, 4, true},
};
// The group an option belongs to.
int GruppoDellOpzione(int opzione);

// The truss kinds, in the order of their tabs.
enum TipoTrave : int { kShed, kNeville, kMohnie, kCapriata, kInglese, kNumTipiTrave };
inline constexpr int kNumCaselleTraliccio = 19;
// The boxes of kind k: kPrimaCasella[k] … kPrimaCasella[k] + kCaselleTipo[k] − 1 of the nineteen.
inline constexpr int kCaselleTipo[kNumTipiTrave] = {5, 3, 3, 3, 5};
inline constexpr int kPrimaCasella[kNumTipiTrave] = {0, 5, 8, 11, 14};

struct DatiElemAcc {
    std::array<int, kNumCaselleNodo> Caselle{};          // 0 unchecked, 1 checked
    std::array<std::string, kNumProfiliNodo> Profili{};  // the names kept for the lists
    std::array<int, kNumOpzioniNodo> Opzioni{};          // 1 the selected option of its group
    std::array<std::string, kNumTestiNodo> TestiNodo{};
    double DistTraSin = 0, DistTraDes = 0, DistTraAnt = 0, DistTraPost = 0;
    int IndiceClasseAcciaio = 0;  // 0 Fe 360, 1 Fe 430, 2 Fe 510

    // The truss boxes' texts and values [cm, kg].
    std::array<std::string, kNumCaselleTraliccio> TestiTraliccio{};
    double NumTrattiShe = 0, LungTrattiShe = 0, AltInizShe = 0, AltFinShe = 0, AzioneNodiShe = 0;
    double NumTrattiNev = 0, LungTrattiNev = 0, AzioneNodiNev = 0;
    double NumTrattiMoh = 0, LungTrattiMoh = 0, AzioneNodiMoh = 0;
    double LuceCap = 0, AltColmoCap = 0, AzioneNodiCap = 0;
    double NumTrattiIng = 0, LungTrattiIng = 0, AltInizIng = 0, AltColmoIng = 0, AzioneNodiIng = 0;

    bool operator==(const DatiElemAcc&) const = default;
};

// The truss box i (0 … 18) → its value.
inline constexpr auto kCampiTraliccio = TabellaCampi<DatiElemAcc, kNumCaselleTraliccio>(
    &DatiElemAcc::NumTrattiShe, &DatiElemAcc::LungTrattiShe, &DatiElemAcc::AltInizShe, &DatiElemAcc::AltFinShe,
    &DatiElemAcc::AzioneNodiShe, &DatiElemAcc::NumTrattiNev, &DatiElemAcc::LungTrattiNev,
    &DatiElemAcc::AzioneNodiNev, &DatiElemAcc::NumTrattiMoh, &DatiElemAcc::LungTrattiMoh,
    &DatiElemAcc::AzioneNodiMoh, &DatiElemAcc::LuceCap, &DatiElemAcc::AltColmoCap, &DatiElemAcc::AzioneNodiCap,
    &DatiElemAcc::NumTrattiIng, &DatiElemAcc::LungTrattiIng, &DatiElemAcc::AltInizIng, &DatiElemAcc::AltColmoIng,
    &DatiElemAcc::AzioneNodiIng);

// The joint as a window that found no data shows it: nothing checked, the union welded, the
// column "I", both beams "Continua superiore", every extension "Passante contatto pilastro".
DatiElemAcc DatiElemAccIniziali();

// Selects `opzione` in its group (the others of the group cleared).
void SelezionaOpzione(DatiElemAcc& d, int opzione);
// The selected option of group g: its OpzioneNodo, or −1 when none of its lines is (an
// extension's fifth option).
int OpzioneScelta(const DatiElemAcc& d, int gruppo);

// The values of the joint's distance boxes and of the truss boxes from their texts
// (ValoreTestoTraliccio).
void AggiornaValoriElemAcc(DatiElemAcc& d);

}  // namespace dunor
