#include "common/stairs/carichi_scala.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <numbers>

namespace dunor {

double AngoloRampa(double dislivello, double luce) {
    if (dislivello == 0) return 0.000001;
    if (luce == 0) return std::copysign(std::numbers::pi / 2, dislivello);
    return std::atan(dislivello / luce);
}

FinitureScala FinitureDaOpzioni(const StatoOpzioniModulo& o, int tipo_carico_finiture) {
    FinitureScala f;
    f.massetto = o.Massetto;
    f.intonaco = o.Intonaco;
    f.pavimento = o.Pavimento;
    f.spess_massetto = o.SpessMassetto, f.ps_massetto = o.PSMassetto;
    f.spess_intonaco = o.SpessIntonaco, f.ps_intonaco = o.PSIntonaco;
    f.spess_pavimento = o.SpessPavimento, f.ps_pavimento = o.PSPavimento;
    f.tipo_carico_finiture = tipo_carico_finiture;
    return f;
}

TravettiScala GeometriaTravetti(double larghezza, double pignatte) {
    TravettiScala t;
    if (pignatte == 0 || larghezza == 0) return t;
    // The integer quotient rounds both widths to whole centimetres (half to even) first.
    const double a = std::nearbyint(larghezza);
    const double b = std::nearbyint(pignatte);
    const double q = b != 0 ? std::trunc(a / b) : 0;
    // A count no whole number holds is no layout of joists (and no cast can take it).
    if (!(std::abs(q) <= std::numeric_limits<int>::max())) return t;
    int n = static_cast<int>(q);
    if (n <= 0) n = 1;
    t.calcolati = true;
    t.numero = n;
    t.larghezza = (larghezza - pignatte * (n - 1)) / n;
    t.interasse = pignatte + t.larghezza;
    return t;
}

namespace {

// The slab's weight per metre of strip [kg/m], by component, laid flat; B is set.
void PesoSoletta(const SezioneScala& s, CarichiStrato& c) {
    if (s.alleggerito) {
        c.B = s.interasse / 100;
        const double nervatura = s.altezza - s.spessore_soletta;
        c.travetti = s.peso_cls * nervatura * s.larghezza_travetto / 10000;
        c.soletta = s.peso_cls * c.B * s.spessore_soletta / 100;
        c.laterizi = s.peso_laterizi * nervatura * (c.B - s.larghezza_travetto / 100) / 100;
    } else {
        c.B = s.larghezza / 100;
        c.soletta_piena = s.peso_cls * c.B * s.altezza / 100;
    }
}

// Per m² of plan, then the kind of finishes.
void Chiudi(CarichiStrato& c, const FinitureScala& f) {
    const double g1 = c.travetti + c.soletta + c.laterizi + c.soletta_piena + c.gradini;
    const double g2 = c.massetto + c.intonaco + c.pavimento;
    c.G1 = g1;
    c.G2 = g2;
    if (c.B > 0) {
        for (double* v : {&c.travetti, &c.soletta, &c.laterizi, &c.soletta_piena, &c.gradini, &c.massetto,
                          &c.intonaco, &c.pavimento, &c.G1, &c.G2})
            *v /= c.B;
    }
    if (f.tipo_carico_finiture == 1) {
        c.G1 += c.G2;
        c.G2 = 0;
    }
    c.calcolato = true;
}

}  // namespace

CarichiStrato CarichiRampa(const SezioneScala& s, const GradiniScala& g, const FinitureScala& f) {
    CarichiStrato c;
    if (g.pedata == 0) return c;
    const double cosa = std::cos(g.angolo);
    PesoSoletta(s, c);
    c.travetti /= cosa;
    c.soletta /= cosa;
    c.laterizi /= cosa;
    c.soletta_piena /= cosa;
    c.gradini = s.peso_cls * c.B * (0.5 * g.alzata) / 100;
    if (f.massetto)
        c.massetto = f.ps_massetto * c.B * f.spess_massetto / 100 / (g.massetto_inclinato ? cosa : 1.0);
    if (f.intonaco) c.intonaco = f.ps_intonaco * c.B * f.spess_intonaco / 100 / cosa;
    if (f.pavimento)
        c.pavimento = f.ps_pavimento * c.B * f.spess_pavimento / 100 +
                      f.ps_pavimento * c.B * g.alzata * (f.spess_pavimento / 100) / g.pedata;
    Chiudi(c, f);
    return c;
}

CarichiStrato CarichiPianerottolo(const SezioneScala& s, const FinitureScala& f) {
    CarichiStrato c;
    PesoSoletta(s, c);
    if (f.massetto) c.massetto = f.ps_massetto * c.B * f.spess_massetto / 100;
    if (f.intonaco) c.intonaco = f.ps_intonaco * c.B * f.spess_intonaco / 100;
    if (f.pavimento) c.pavimento = f.ps_pavimento * c.B * f.spess_pavimento / 100;
    Chiudi(c, f);
    return c;
}

}  // namespace dunor
