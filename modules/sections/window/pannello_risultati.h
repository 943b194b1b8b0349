#pragma once
// The results panel of the section window: eight frames stacked at one place of the panel, one
// per kind of check, each with its result boxes txtRis and their captions. `GestioneRisultati`
// chooses the frame and its captions for the check and the material as plain data; the panel
// shows that data and the values the checks give. A refused or failed check shows its frame
// with empty boxes: no number of an earlier run stays.
#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "modules/sections/analysis/esegui_verifica.h"
#include "platform/ui/ui.h"

namespace dunor::sez {

enum class QuadroRis {
    Nessuno = -1,
    TA_PresFles, FlesTag, TagTor, SLU_CA_PresFles, CA_TagTor, CA_TagTorComposto, CA_SLE, ClasseSez,
};
inline constexpr int kNumQuadri = 8;
inline constexpr int kNumCaselleRis = 28;

struct DatiQuadroRis {
    std::string TipoVerifica, Materiale = "Calcestruzzo";
    int EscludiFerri = 0, Parziale = 0;
    double Taglio = 0, MomentoTorcente = 0;
    std::string SistemaUniMis = "ST";
    int CombinazioneCarichi = 0;     // Opz_comb_car: 0 or 1
    bool SezioneVerificata = false;  // of the service checks
};

struct QuadroRisultati {
    QuadroRis quadro = QuadroRis::Nessuno;
    std::string Titolo;                       // the frame's caption
    std::set<int> Abilitate;                  // boxes the check fills
    std::set<int> Nascoste;                   // boxes (and their captions) not shown
    std::map<int, std::string> Didascalie;    // caption of box i
    std::string Unita;                        // unit of the shear and torsion boxes, "[kg]" …
    std::string Esito;                        // the outcome label, when the frame has one
    bool EsitoRosso = false;
    bool CasellaRossa = false;                // the crack width in red
    std::set<int> Rosse;                      // boxes whose value fails its limit
};

// The frame, its caption, the captions and the boxes for the check code and the material.
QuadroRisultati GestioneRisultati(const DatiQuadroRis& d);

// What the panel says of a steel member check: the outcome of its checks with the governing
// ratio (in the frame of the run, red when not met) and, when the buckling lengths were not
// given, that the stability checks were not run (in the class frame).
struct EsitoAcciaioPannello {
    std::string Esito, Nota;
    bool Rosso = false;
};
EsitoAcciaioPannello EsitoVerificaAcciaio(int NumNonVerificate, double RapportoMassimo, bool LunghezzeMancanti);

// The limits the values of the panel are held against, as the report holds them: the allowable
// stresses the boxes of the data hold, and the service stress limits of the design constants.
struct LimitiRisultati {
    double SigmaCAmm = 0, SigmaFeAmm = 0, TauC1 = 0, TauTorsione = 0;  // concrete and bars
    double SigmaAmmAcciaio = 0, TauAmmAcciaio = 0;                       // structural steel
    double SigCLimRara = 0, SigCLimQP = 0, SigSLim = 0, SigSLim2 = 0;    // service stresses
    double KSigCRara = 0, KSigCQP = 0, Fck = 0;                          // their factors, for a thin section
    double AreaStaffe = 0;                                               // of the shear check
};
// The boxes of the frame whose value fails its limit, by the rules the report marks a failed
// line with: the allowable stresses (σc, σf, τ, σid; the stresses of plain concrete and steel
// against their own), the service stresses σc and σs, the ultimate safety factor below 1, the
// ultimate shear and torsion resistances below the actions and their combined ratio above 1.
// The timber checks have no box of their own.
std::set<int> CaselleNonVerificate(const DatiQuadroRis& d, const LimitiRisultati& l, const EsitiVerificaSezione& e);

// The boxes of a frame.
std::vector<int> CaselleDelQuadro(QuadroRis q);
// The frame of `q` as the panel makes it [twips].
double LarghezzaQuadro(QuadroRis q);
double AltezzaQuadro(QuadroRis q);
// The room [twips] the panel's frames take over the view: the widest frame, and the tallest with
// the class frame over it (where AccostaClasse puts it when the view has the room).
struct IngombroRisultati {
    double Larghezza = 0, Altezza = 0;
};
IngombroRisultati IngombroQuadri();

class PannelloRisultati {
public:
    PannelloRisultati(platform::Container& pannello, double sinistra, double alto);

    // Shows the frame of `q` (the others hidden), its captions and the values; every box of the
    // frame not in `valori` is empty.
    void Mostra(const QuadroRisultati& q, const std::map<int, std::string>& valori);
    // Empties every box and hides every frame.
    void Pulisci();
    // The shown frames over the view again, after the view was shown over them (a control made
    // visible comes up over its siblings).
    void InPrimoPiano();
    // Puts the frames with their lower left corner at (sinistra, basso) [twips], none above `alto`
    // (what lies above it, the toolbars, stays in view): a frame taller than the band hangs below
    // `basso`. The class frame shown with the frame of a run stands just above it.
    void Posiziona(double sinistra, double alto, double basso);
    // The class frame beside the frame of the run, when one is shown, so that neither covers the
    // other nor anything above the band: above it where the band has room, else at its right.
    void AccostaClasse();

    platform::Frame& quadro(QuadroRis q) { return *quadri_[static_cast<std::size_t>(q)]; }
    platform::TextBox& txtRis(int i) { return *caselle_[static_cast<std::size_t>(i)]; }
    platform::Label& LB_Ris(int i) { return *didascalie_[static_cast<std::size_t>(i)]; }
    platform::Label& Esito(QuadroRis q) { return *esiti_[static_cast<std::size_t>(q)]; }
    QuadroRis visibile() const { return visibile_; }

private:
    std::array<std::unique_ptr<platform::Frame>, kNumQuadri> quadri_;
    std::array<std::unique_ptr<platform::Label>, kNumQuadri> esiti_;
    std::array<std::unique_ptr<platform::TextBox>, kNumCaselleRis> caselle_;
    std::array<std::unique_ptr<platform::Label>, kNumCaselleRis> didascalie_;
    QuadroRis visibile_ = QuadroRis::Nessuno;
    double alto_ = 0, basso_ = 0;
};

}  // namespace dunor::sez
