#include "modules/retaining_wall/analysis/profilo_muro.h"

namespace dunor {

ProfiloMuroPunti ProfiloMuro(const DatiMuro& d, double x0, double y0) {
    const double B = d.LarghezzaFondazione, Bm = d.LarghezzaSbalzoMonte;
    const double tp = d.SpessorePiede, tt = d.SpessoreTesta, H = d.AltezzaMuro;
    const double hv = d.AltezzaFondValle, hc = d.AltezzaFondCentro, hm = d.AltezzaFondMonte;
    const double pi = d.PendenzaInterna, pe = d.PendenzaEsterna;
    const double Lv = B - Bm - tp;

    ProfiloMuroPunti r;
    r.mensola_es = d.MensolaAereaEs == 1 && d.LunghezzaMensolaEs > 0;
    r.mensola_in = d.MensolaAereaIn == 1 && d.LunghezzaMensolaAerea > 0;
    r.sperone = d.Sperone == 1;

    auto& c = r.contorno;
    auto seg = [&r](PuntoProfilo a, PuntoProfilo b) { r.segmenti.push_back({a, b}); };
    auto pset = [&r](PuntoProfilo p) { r.punti_immagine.push_back(p); };

    const PuntoProfilo P1{x0, y0}, P2{x0, y0 + hv}, P3{x0 + Lv, y0 + hc};
    c.insert(c.end(), {P1, P2, P3});
    seg(P1, P2);
    seg(P3, P2);
    pset(P2);

    // Front face, with the outer shelf cut into it.
    PuntoProfilo P8;
    if (r.mensola_es) {
        const double Pes = d.PosizioneMensolaEs, Les = d.LunghezzaMensolaEs;
        const double sEi = d.SpessoreMensolaEsIncastro, sEe = d.SpessoreMensolaEsEstremita;
        const double h4 = H - Pes - sEi;
        const PuntoProfilo P4{P3.x + h4 * pe, y0 + hc + h4};
        const PuntoProfilo P5{P4.x + sEi * pe - Les, P4.y + sEi - sEe};
        const PuntoProfilo P6{P5.x, P4.y + sEi};
        const PuntoProfilo P7{P6.x + Les, P6.y};
        P8 = {P7.x + Pes * pe, P7.y + Pes};
        c.insert(c.end(), {P4, P5, P6, P7});
        seg(P3, P4);
        pset(P3);
        seg(P5, P4);
        pset(P4);
        seg(P5, P6);
        pset(P5);
        seg(P7, P6);
        pset(P6);
        seg(P7, P8);
        pset(P7);
    } else {
        P8 = {P3.x + H * pe, y0 + hc + H};
        seg(P3, P8);
        pset(P3);
    }

    const PuntoProfilo P9{P8.x + tt, P8.y};
    c.insert(c.end(), {P8, P9});
    seg(P9, P8);
    pset(P8);

    // Back face, with the inner shelf.
    PuntoProfilo P14;
    if (r.mensola_in) {
        const double Pin = d.PosizioneMensolaAerea, Lin = d.LunghezzaMensolaAerea;
        const double sIi = d.SpessoreMensolaAereaIncastro, sIe = d.SpessoreMensolaAereaEstremita;
        const PuntoProfilo P10{P9.x + Pin * pi, P9.y - Pin};
        const PuntoProfilo P11{P10.x + Lin, P10.y};
        const PuntoProfilo P12{P11.x, P11.y - sIe};
        const PuntoProfilo P13{P10.x + sIi * pi, P10.y - sIi};
        const double h = H - Pin - sIi;
        P14 = {P13.x + h * pi, P13.y - h};
        c.insert(c.end(), {P10, P11, P12, P13});
        seg(P9, P10);
        pset(P9);
        seg(P11, P10);
        pset(P10);
        seg(P11, P12);
        pset(P11);
        seg(P13, P12);
        pset(P12);
        seg(P13, P14);
        pset(P13);
    } else {
        P14 = {P9.x + H * pi, P9.y - H};
        seg(P9, P14);
        pset(P9);
    }

    // The heel top ends at the toe-edge height hv, whatever hm is.
    const PuntoProfilo P15{P14.x + Bm, P14.y - hc + hv};
    c.insert(c.end(), {P14, P15});
    seg(P15, P14);
    pset(P14);

    if (r.sperone) {
        const double Ps = d.PosizioneSperone, Ls = d.LunghezzaSperone;
        const double tsr = d.SpessoreSperoneIncastro, tse = d.SpessoreSperoneEstremita;
        const PuntoProfilo P16{P15.x, y0};
        const PuntoProfilo P17{x0 + Ps + tsr, y0};
        const PuntoProfilo P18{P17.x, y0 - Ls};
        const PuntoProfilo P19{P18.x - tse, P18.y};
        const PuntoProfilo P20{x0 + Ps, y0};
        c.insert(c.end(), {P16, P17, P18, P19, P20});
        seg(P15, P16);
        seg(P17, P16);
        seg(P17, P18);
        pset(P18);
        seg(P19, P18);
        seg(P19, P20);
        seg(P1, P20);
    } else {
        const PuntoProfilo P16{P15.x, y0 + hv - hm};
        c.push_back(P16);
        seg(P15, P16);
        seg(P1, P16);
    }
    return r;
}

}  // namespace dunor
