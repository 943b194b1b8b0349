#pragma once
// What the steps of the stair's design share while one design runs: the diameter tables, the
// knee beam's section, the main-bar pair and the criterion that picks between them. Internal to
// the analysis folder.
#include <string>

#include "common/materials/stato_materiali.h"
#include "modules/stair_knee_beam/analysis/scalag_dati.h"
#include "modules/stair_knee_beam/analysis/scalag_progetto.h"
#include "modules/stair_knee_beam/analysis/scalag_risultati.h"

namespace dunor {

// The design's diameters: entry i (1 … n) is 4 + 2i mm.
struct TabellaDiametriScalaG {
    int NumDiametri = 13;
    static int Diametro(int i) { return 4 + 2 * i; }
    static double Area(int i);  // π (φ/10)² / 4 [cm²]
    // The entry of a diameter, kept inside 1 … NumDiametri.
    int Indice(double fi) const;
    // n bars of entry i ("3ø16"); "" for no bars.
    static std::string Ferri(int n, int i);
};

// The leading count of a bar string and the diameter after its sign (0 when none).
int ContaFerriScalaG(const std::string& s);
int DiametroFerriScalaG(const std::string& s);
// The bars that cover a requirement of n bars, rounded up: error 6 for a count beyond any beam
// (not finite, negative, past rt::kMaxCount), which the design turns into its message.
int NumeroFerriScalaG(double n);
inline constexpr const char* kMessaggioNumeroFerriScalaG = "Numero dei ferri fuori misura: calcolo non eseguito.";

// The message of a diameter search that runs past the table.
inline constexpr const char* kMessaggioDiametriScalaG =
    "Sezione trave a ginocchio insufficiente: nessun diametro disponibile soddisfa la verifica.";

struct ContestoProgettoScalaG {
    RisultatiScalaG& r;
    const DatiScalaG& d;
    const OpzioniProgettoScalaG& o;
    const MaterialiCalcolo& m;
    TabellaDiametriScalaG t;
    double c = 0, B = 0, H = 0, du = 0, sigma = 0, L = 0, Disl = 0;
    int ie = 0, it = 0;      // the econom and tecnic entries
    int n_ultimo = 1;        // the count of the last diameter the pair's search tried
    std::string errore;      // set by the step that ends the design

    ProgettoScalaG& p() { return r.Progetto; }
    const ScalaGCalcolo& k() const { return r.Calcolo; }
    // A grade whose name ends in "2k".
    bool acciaio_2k() const;
    // Step 3 of the bending design: the bars of area A across a width b, econom or tecnic.
    std::string Criterio(double A, double b) const;
    double Ae() const { return TabellaDiametriScalaG::Area(ie); }
    double At() const { return TabellaDiametriScalaG::Area(it); }
};

// The steps, each true on success; on failure errore holds the message.
void GeometriaFlessioneScalaG(ContestoProgettoScalaG& x);         // step 1
bool DiametriPrincipaliScalaG(ContestoProgettoScalaG& x);         // step 2
void FerriCampataScalaG(ContestoProgettoScalaG& x);               // steps 4 and 5
void AbbassamentoScalaG(ContestoProgettoScalaG& x);               // step 6
void FerriAppoggiScalaG(ContestoProgettoScalaG& x);               // steps 7, 8, 9
void TorsioneScalaG(ContestoProgettoScalaG& x);                    // the diagrams
void TorsioneTrasmessaScalaG(ContestoProgettoScalaG& x);           // handed to head beams, landing
bool SezioniGinocchioScalaG_(ContestoProgettoScalaG& x);          // stirrups, side bars, sections
// The head beam of one side; its stirrup search may fail the design.
bool TestataScalaG_(ContestoProgettoScalaG& x, bool sinistra);
// The distribution bars of the slab, the cantilevered step, the landing.
bool RipartizioneScalaG_(ContestoProgettoScalaG& x);
bool GradinoScalaG_(ContestoProgettoScalaG& x);
void PianerottoloScalaG_(ContestoProgettoScalaG& x);
// The side bars for `area` on a beam H deep: n bars of entry g; false past the table.
bool RicercaFerriPareteScalaG(ContestoProgettoScalaG& x, double area, double H, int& n, int& g);
// The limit stress of the bars in service that the limit-state sizing of the head beams and the
// solid landing uses.
double SigmaLimiteEsercizioScalaG(const ContestoProgettoScalaG& x);
// The twisting moment of the diagrams at x, as the sections read it.
double TorsioneInScalaG(const ContestoProgettoScalaG& x, double ascissa);

}  // namespace dunor
