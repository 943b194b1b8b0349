// The rim-beam chapter of the slab opening's report.
#include "modules/slab_opening/report/foro_travi.h"

#include <cmath>
#include <string>

#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {
namespace {

std::string F(double v, const char* p) { return rt::format_number(v, p); }
std::string T(double v) { return rt::number_text(v); }
// R: whole values without decimals, others with one.
std::string R(double v) { return F(v, v == std::trunc(v) ? "0" : "0.0"); }

struct Trave {
    const TraveForo& t;
    const char* titolo;     // "TRAVE SUPERIORE "
    const char* titolo_ta;  // "TRAVE SUPERIORE: "
    bool acapo_titolo;      // the upper beam's title stands on its own line
    const char* immagine;   // "_AB.bmp"
    double distanza;        // the opening's gap to the edge beam on this side
    int forme[3];           // the shapes whose opening runs along the slab's edge on this side
    double bb, hb;          // the slab's edge beam on this side
    double copri;           // the profile's encasing
    bool laterale;          // left and right beams: torsion
};

std::vector<Trave> travi(const ScrittoreForo& w) {
    const DatiForo& d = w.d;
    const RisultatiForo& r = w.r;
    return {
        {r.Sup, "TRAVE SUPERIORE ", "TRAVE SUPERIORE: ", true, "_AB.bmp", r.DistanzaForoSup, {0, 2, 3},
         d.v(kForoBaseTraveBordoSup), d.v(kForoAltezzaTraveBordoSup), d.v(kForoCopriProfilatiX), false},
        {r.Inf, "TRAVE INFERIORE ", "TRAVE INFERIORE: ", false, "_DC.bmp", r.YMinForo, {0, 1, 4},
         d.v(kForoBaseTraveBordoInf), d.v(kForoAltezzaTraveBordoInf), d.v(kForoCopriProfilatiX), false},
        {r.Sin, "TRAVE SINISTRA ", "TRAVE SINISTRA: ", false, "_DA.bmp", r.XMinForo, {0, 1, 2},
         d.v(kForoBaseTraveBordoSin), d.v(kForoAltezzaTraveBordoSin), d.v(kForoCopriProfilatiY), true},
        {r.Des, "TRAVE DESTRA ", "TRAVE DESTRA: ", false, "_CB.bmp", r.DistanzaForoDes, {0, 3, 4},
         d.v(kForoBaseTraveBordoDes), d.v(kForoAltezzaTraveBordoDes), d.v(kForoCopriProfilatiY), true},
    };
}

bool caso_bordo(const ScrittoreForo& w, const Trave& b) {
    if (b.distanza != 0) return false;
    for (int f : b.forme)
        if (w.d.TipoForo == f) return true;
    return false;
}

// The picture of the beam's diagrams, centred on its own line.
void figura_trave(ScrittoreForo& w, const Trave& b) {
    w.centrato();
    w.immagine(b.immagine);
    w.acapo(1);
    w.sinistra();
}

void titolo(ScrittoreForo& w, const std::string& s, bool acapo) {
    w.grassetto(true);
    w.testo("   " + s);
    if (acapo) w.acapo(1);
}

void riga_bordo(ScrittoreForo& w, const Trave& b) {
    w.tab_rel(-25);
    w.testo("Sezione trave di bordo del solaio (b x h)\t[cm] " + T(b.bb) + " x " + T(b.hb));
    w.acapo(2);
}

void corpo_ca(ScrittoreForo& w, const Trave& b) {
    const TraveForo& t = b.t;
    const MaterialiCalcolo& m = w.m;
    const double V = std::abs(t.TMax), Mt = std::abs(t.Mt), MEd = std::abs(t.MEd);
    w.riga(-25, "Sezione (b x h)", "[cm] ", T(t.Base) + " x " + T(t.Altezza));
    w.tab_rel(w.TM());
    w.acapo(1);
    if (!b.laterale) {
        w.riga(w.TM(), "Momento massimo positivo", w.Um(), F(t.MMaxPos, "0.0"));
        w.riga(w.TM(), "Momento massimo negativo", w.Um(), F(t.MMaxNeg, "0.0"));
        w.riga(w.TV(), "Taglio massimo", w.U(), F(t.TMax, "0.0"), 2);
    } else {
        w.riga(w.TM(), "Momento massimo in mezzeria", w.Um(), F(t.MMaxPos, "0.0"));
        w.riga(w.TM(), "Momento massimo sugli appoggi", w.Um(), F(t.MMaxNeg, "0.0"));
        w.riga(w.TV(), "Taglio massimo", w.U(), F(t.TMax, "0.0"));
        w.riga(w.TM(), "Momento torcente", w.Um(), F(t.Mt, "0.0"), 2);
    }
    w.tab_rel(-32);
    if (t.DiBordo && b.distanza == 0) {
        w.testo("Armature da integrare, ove non presenti, nella trave di bordo:");
        w.acapo(1);
    }
    w.riga(-32, "Armatura longitudinale inferiore", "[cm\xC2\xB2] ", F(t.AsInf, "0.0") + " (" + t.DescrFerriInf + ")");
    w.riga(-32, "Armatura longitudinale superiore", "[cm\xC2\xB2] ", F(t.AsSup, "0.0") + " (" + t.DescrFerriSup + ")");
    w.riga(-49, "Armatura staffe a " + F(t.BracciStaffe, "0") + " bracci", "[cm\xC2\xB2/m] ",
           F(t.AreaStaffe, "0.0") + " (" + t.DescrStaffe + ")", 2);
    w.testo("  Verifiche SLU:");
    w.acapo(1);

    // Ultimate limit state.
    const double du = t.Altezza - m.Copriferro;
    if (du > 0) {
        const double xi = t.AsseNeutro / du;
        w.controllo(m.RapportoAsseNeutroLim < xi, [&] {
            w.riga(-25, "Asse neutro (x/d = " + F(xi, "0.00") + w.segno + F(m.RapportoAsseNeutroLim, "0.00") + ")",
                   "[cm] ", F(t.AsseNeutro, "0.0"));
        });
    } else {
        // No effective depth: no ratio to judge, none made up.
        w.riga(-25, "Asse neutro (x/d = ---)", "[cm] ", F(t.AsseNeutro, "0.0"));
    }
    w.controllo(MEd > std::abs(t.MRd), [&] {
        w.tab_rel(w.TM());
        w.con_pedice("Momento resistente ultimo (M", "Rd", ")\t" + w.Um() + R(t.MRd));
        w.acapo(1);
    });
    if (b.laterale) {
        w.controllo(std::round(std::abs(t.InterazioneTV) * 100) / 100 > 1, [&] {
            w.tab_rel(10);
            w.con_pedice("(M", "t");
            w.con_pedice(" / T", "Rcd");
            w.con_pedice(") + (T / V", "Rcd", ") \t" + F(t.InterazioneTV, "0.00") + w.segno + "1");
            w.acapo(1);
        });
    }
    // One rule on every beam: the concrete alone fails only when the section with its stirrups
    // does not resist either.
    w.controllo(V > t.VRd && (V > t.VRsd || V > t.VRcd), [&] {
        w.tab_rel(w.TV());
        w.con_pedice("Resistenza a taglio del solo cls (V", "Rd", ")\t" + w.U() + R(t.VRd));
        w.acapo(1);
    });
    w.controllo(V > t.VRsd, [&] {
        w.tab_rel(w.TV());
        w.con_pedice("Resistenza del cls con armatura a taglio (V", "Rsd", ")\t" + w.U() + R(t.VRsd));
        w.acapo(1);
    });
    w.controllo(V > t.VRcd, [&] {
        w.tab_rel(w.TV());
        w.con_pedice("Resistenza sezione con armatura a taglio (V", "Rcd", ")\t" + w.U() + R(t.VRcd));
        w.acapo(b.laterale ? 1 : 2);
    });
    if (b.laterale) {
        const struct {
            const char* etichetta;
            const char* pedice;
            double valore;
            int acapi;
        } torsione[] = {{"Resistenza a torsione bielle compresse (T", "Rcd", t.TRcd, 1},
                        {"Resistenza a torsione armatura staffe (T", "Rsd", t.TRsd, 1},
                        {"Resistenza a torsione arm. longitudinale (T", "Rld", t.TRld, 2}};
        for (const auto& x : torsione)
            w.controllo(Mt > x.valore, [&] {
                w.tab_rel(w.TM());
                w.con_pedice(x.etichetta, x.pedice, ")\t" + w.Um() + R(x.valore));
                w.acapo(x.acapi);
            });
    }

    // Service: stresses.
    w.tab_rel(w.TS());
    w.testo("  Verifica stato limite di limitazione delle tensioni");
    w.acapo(1);
    const struct {
        const char* etichetta;
        const char* pedice;
        double valore, limite;
    } tensioni[] = {{"Tensione nel cls per comb. rara (", "c,r", t.SigmaCRara, m.SigCLimRara},
                    {"Tensione nel ferro per comb. rara (", "s,r", t.SigmaSRara, m.SigSLim2},
                    {"Tensione nel cls per comb. quasi perm. (", "c,qp", t.SigmaCQP, m.SigCLimQP},
                    {"Tensione nel ferro per comb. quasi perm. (", "s,qp", t.SigmaSQP, m.SigSLim}};
    for (const auto& x : tensioni)
        w.controllo(x.valore > x.limite, [&] {
            w.tab_rel(w.TS());
            w.testo(x.etichetta);
            w.simbolo("s");
            w.con_pedice("", x.pedice, ")\t" + w.Ucm2() + F(x.valore, "0.0") + w.segno + T(x.limite));
            w.acapo(1);
        });
    w.acapo(1);

    // Service: cracking, every width compared as computed.
    w.tab_rel(w.TM());
    w.testo("  Verifiche SLE - Fessurazione");
    w.acapo(1);
    const struct {
        const char* momento;
        const char* pedice_m;
        const char* apertura;
        const char* pedice_w;
        double Mf, coeff, Wm, limite;
    } fessure[] = {{"Momento di fessurazione per comb. quasi perm. (M", "f,qp",
                    "Ampiezza delle fessure per comb. quasi perm. (W", "m,qp", t.MfQP, w.r.CoeffQP, t.WmQP, m.WLim2},
                   {"Momento di fessurazione per comb. freq. (M", "f,f", "Ampiezza delle fessure per comb. freq. (W",
                    "m,f", t.MfFreq, w.r.CoeffFrequente, t.WmFreq, m.WLim1}};
    for (const auto& x : fessure) {
        const double Ms = MEd * x.coeff;
        const bool integra = x.Mf > Ms;
        w.tab_rel(w.TM());
        w.con_pedice(x.momento, x.pedice_m,
                     ")\t" + w.Um() + R(x.Mf) + (integra ? " > " : " < ") + F(Ms, "0.0"));
        w.acapo(1);
        if (integra) {
            w.testo("Trave non fessurata.");
            w.acapo(1);
        } else if (x.Wm > 0) {
            w.controllo(x.Wm > x.limite, [&] {
                w.tab_rel(-28);
                w.con_pedice(x.apertura, x.pedice_w,
                             ")\t[mm] " + F(x.Wm, "0.00") + w.segno + F(x.limite, "0.0"));
                w.acapo(1);
            });
        }
    }
}

void corpo_acciaio(ScrittoreForo& w, const Trave& b) {
    const TraveForo& t = b.t;
    const DatiForo& d = w.d;
    const bool profilo = !rt::trim(t.Profilo.Nome).empty();
    const std::string nd = "---";
    const double fy = d.TensioneSnervamento, gamma = w.r.GammaM0;
    const double MEd = std::abs(t.MEd), VEd = std::abs(t.TMax);
    const double Be = std::round((t.Profilo.Base + 2 * b.copri) * 100) / 100;
    w.riga(-25, "Sezione (b x h)", "[cm] ", (profilo ? T(Be) : nd) + " x " + T(d.v(kForoAltezzaSolaio)));
    w.tab_rel(w.TM());
    w.con_pedice("Momento massimo di progetto (M", "Ed", ")\t" + w.Um() + F(t.MEd, "0"));
    w.acapo(1);
    w.tab_rel(w.TV());
    w.con_pedice("Taglio massimo di progetto (V", "Ed", ")\t" + w.U() + F(VEd, "0"));
    w.acapo(2);
    w.riga(10, "Classe acciaio", "", " " + w.c.TestoClasseFe);
    w.riga(10, "Profilato", "", " " + (profilo ? rt::trim(t.Profilo.Nome) : nd));
    w.riga(w.TS(), "Tensione di snervamento", w.Ucm2(), F(fy * 10, "0"));
    w.tab_rel(10);
    w.testo("Coefficiente di sicurezza del materiale (");
    w.simbolo("g");
    w.con_pedice("", "M0", ")\t" + F(gamma, "0.00"));
    w.acapo(2);
    w.corsivo(true);
    w.testo("Verifiche allo SLU:");
    w.acapo(2);
    w.corsivo(false);
    const auto valore = [&](double v, const char* p) { return profilo ? F(v, p) : nd; };
    w.tab_rel(-32);
    w.con_pedice("Modulo di resistenza plastico necessario (W", "pl", ")\t[cm\xC2\xB3] " + F(t.WplRichiesto, "0.0"));
    w.acapo(1);
    w.con_pedice("Modulo di resistenza plastico di progetto (W", "pl,y",
                 ")\t[cm\xC2\xB3] " + valore(t.Profilo.ModuloPlasticoY, "0.0"));
    w.acapo(1);
    w.tab_rel(w.TV());
    w.con_pedice("Resistenza di progetto a taglio (V", "c,Rd", ")\t" + w.U() + valore(t.VRdProfilo * 100, "0"));
    w.acapo(1);
    // Without a profile there is nothing to check: its rows say so and count nothing.
    const double r = t.RapportoTaglio;
    // "(VEd / Vc,Rd) \t0,75 < 1,0": a ratio to 1, checked only when there is a profile.
    const auto rapporto = [&](const char* a, const char* pa, const char* b, const char* pb, double v, bool verifica,
                              int acapi) {
        const auto corpo = [&] {
            w.con_pedice(std::string("(") + a, pa);
            w.con_pedice(std::string(" / ") + b, pb, ") \t" + (profilo ? F(v, "0.00") + w.segno + F(1.0, "0.0") : nd));
            w.acapo(acapi);
        };
        if (verifica && profilo) w.controllo(v > 1, corpo);
        else corpo();
    };
    if (!profilo || r < 0.5) {
        w.con_pedice("(V", "Ed");
        w.con_pedice(" / V", "c,Rd", ") \t" + (profilo ? F(r, "0.00") + " < " + F(0.5, "0.0") : nd));
        w.acapo(1);
        w.testo("Si trascura l'effetto del taglio.");
        w.acapo(2);
        w.tab_rel(w.TM());
        w.con_pedice("Resistenza di progetto a flessione retta (M", "c,Rd",
                     ")\t" + w.Um() + valore(t.MRdProfilo * 100, "0"));
        w.acapo(1);
        w.tab_rel(w.TV());
        rapporto("M", "Ed", "M", "c,Rd", t.MRdProfilo > 0 ? (MEd / 100) / t.MRdProfilo : 0, t.MRdProfilo > 0, 2);
    } else {
        const double rho = (2 * r - 1) * (2 * r - 1);
        w.tab_rel(10);
        w.testo("Coefficiente (");
        w.simbolo("r");
        w.testo(")\t" + F(rho, "0.000"));
        w.acapo(1);
        w.tab_rel(w.TM());
        w.con_pedice("Resistenza di progetto a flessione retta (M", "c,Rd", ")\t" + w.Um() + F(t.MRdProfilo * 100, "0"));
        w.acapo(1);
        w.con_pedice("Resistenza a flessione in presenza di taglio (M", "V,Rd",
                     ")\t" + w.Um() + F(t.MVRdProfilo * 100, "0"));
        w.acapo(1);
        rapporto("V", "Ed", "V", "c,Rd", r, true, 1);
        rapporto("M", "Ed", "M", "V,Rd", t.MVRdProfilo > 0 ? (MEd / 100) / t.MVRdProfilo : 0, t.MVRdProfilo > 0, 2);
    }
}

}  // namespace

double VolumeCalcestruzzoForo(const DatiForo& d, const RisultatiForo& r) {
    const double h = d.v(kForoAltezzaSolaio) / 100;
    const double x = r.Sup.Base + r.Inf.Base, y = r.Sin.Base + r.Des.Base;
    return (d.v(kForoLuceForoX) * x / 10000 + d.v(kForoLuceForoY) * y / 10000 + y * x / 10000) * h;
}

void CreaRTF_Travi(ScrittoreForo& w) {
    const bool ca = w.d.MaterialeCA == 1, acciaio = !ca && w.d.MaterialeAcciaio == 1;
    const std::vector<Trave> tt = travi(w);
    for (std::size_t i = 0; i < tt.size(); ++i) {
        const Trave& b = tt[i];
        // A failure here stops the report, which is then left unsaved and says so.
        [&] {
            titolo(w, b.titolo, b.acapo_titolo);
            if (ca && b.t.DiBordo)
                w.testo("  (comprensiva di trave di bordo solaio " + T(b.bb) + "x" + T(b.hb) + ")");
            w.acapo(1);
            w.grassetto(false);
            const bool bordo = caso_bordo(w, b);
            if (!bordo) figura_trave(w, b);
            if (ca) {
                if (bordo) {
                    if (b.acapo_titolo) w.acapo(1);
                    riga_bordo(w, b);
                    return;
                }
                w.acapo(1);
                corpo_ca(w, b);
                w.acapo(i == 3 ? 2 : 1);
            } else if (acciaio) {
                w.tab_rel(-25);
                w.acapo(1);
                if (bordo) {
                    riga_bordo(w, b);
                    return;
                }
                corpo_acciaio(w, b);
            }
        }();
    }
}

void CreaRTF_Travi_TA(ScrittoreForo& w) {
    const bool ca = w.d.MaterialeCA == 1, acciaio = !ca && w.d.MaterialeAcciaio == 1;
    const MaterialiCalcolo& m = w.m;
    const std::vector<Trave> tt = travi(w);
    for (std::size_t i = 0; i < tt.size(); ++i) {
        const Trave& b = tt[i];
        const TraveForo& t = b.t;
        // A failure here stops the report, which is then left unsaved and says so.
        [&] {
            if (acciaio) {
                // Steel profiles: the rows of the limit-state chapter, on the limit-state actions.
                titolo(w, b.titolo, b.acapo_titolo);
                w.acapo(1);
                w.grassetto(false);
                figura_trave(w, b);
                w.tab_rel(-25);
                w.acapo(1);
                corpo_acciaio(w, b);
                return;
            }
            titolo(w, b.titolo_ta + T(t.Base) + "x" + T(t.Altezza), b.acapo_titolo);
            if (t.DiBordo) w.testo("  (comprensiva di trave di bordo solaio " + T(b.bb) + "x" + T(b.hb) + ")");
            w.acapo(1);
            w.grassetto(false);
            figura_trave(w, b);
            if (!ca) return;
            w.tab_rel(w.TM());
            w.acapo(2);
            if (!b.laterale) {
                w.riga(w.TM(), "Momento massimo positivo", w.Um(), F(t.MMaxPos, "0.00"));
                w.riga(w.TM(), "Momento massimo negativo", w.Um(), F(t.MMaxNeg, "0.00"));
            } else {
                w.riga(w.TM(), "Momento massimo in mezzeria", w.Um(), F(t.MMaxPos, "0.00"));
                w.riga(w.TM(), "Momento massimo sugli appoggi", w.Um(), F(t.MMaxNeg, "0.00"));
                w.riga(w.TM(), "Momento Torcente", w.Um(), F(t.Mt, "0.00"));
            }
            w.riga(w.TV(), "Taglio massimo", w.U(), F(t.TMax, "0.00"), 2);
            w.tab_rel(-32);
            if (t.DiBordo && b.distanza == 0) {
                w.testo("Armature da integrare, ove non presenti, nella trave di bordo:");
                w.acapo(1);
            }
            w.riga(-32, "Armatura longitudinale inferiore", "[cm\xC2\xB2] ",
                   F(t.AsInf, "0.00") + " (" + t.DescrFerriInf + ")");
            w.riga(-32, "Armatura longitudinale superiore", "[cm\xC2\xB2] ",
                   F(t.AsSup, "0.00") + " (" + t.DescrFerriSup + ")");
            w.riga(-49, "Armatura staffe a " + F(t.BracciStaffe, "0") + " bracci", "[cm\xC2\xB2/m] ",
                   F(t.AreaStaffe, "0.00") + " (" + t.DescrStaffe + ")");
            const int ultime = i == 3 ? 1 : 2;
            w.controllo(t.SigmaSMax > m.SigmaFeAmm, [&] {
                w.riga(w.TS(), "Tensione massima nell'acciaio", w.Ucm2(), F(t.SigmaSMax, "0.00"));
            });
            w.controllo(t.SigmaCMax > m.SigmaCAmm, [&] {
                w.riga(w.TS(), "Tensione massima nel cls", w.Ucm2(), F(t.SigmaCMax, "0.00"), b.laterale ? 1 : ultime);
            });
            if (b.laterale)
                w.controllo(t.TauMax > m.TauTorsione, [&] {
                    w.riga(w.TS(), "Tensione massima tangenziale", w.Ucm2(), F(t.TauMax, "0.00"), ultime);
                });
        }();
    }
}

}  // namespace dunor
