// The stiffness chapter of the slab opening's report.
#include "modules/slab_opening/report/foro_rigidezze.h"

#include <cmath>
#include <string>

#include "modules/slab_opening/analysis/foro_rigidezze.h"
#include "runtime/format.h"
#include "runtime/numbers.h"

namespace dunor {
namespace {

std::string F(double v, const char* p) { return rt::format_number(v, p); }

const char* schema_decimali(int decimali) { return decimali <= 0 ? "0" : decimali == 1 ? "0.0" : "0.00"; }

// One row of a block: label, "K" and its subscript, ")", the value as a whole number.
struct Riga {
    const char* etichetta;
    std::string pedice;
    double valore;
};

enum Tipo { kFle, kTag, kAss };

struct Blocco {
    const char* direzione;
    Riga iniziale;
    std::vector<Riga> zone;
    Riga fasce[3];
    Riga finale;
    const char* pedice_fin;
    const char* pedice_ini;
    int acapi;
};

// The subscripts of a kind: "F,x,sin", "T,x,sin", "A,x,sin" …
std::string pd(Tipo t, const char* fle, const char* resto) {
    if (t == kFle) return fle;
    return std::string(t == kTag ? "T" : "A") + resto;
}

// The chapter's opening: the method, and for the solid slab of equal height its formula and
// figures.
void ScriviAltezzaEquivalente(ScrittoreForo& w, const DatiForo& d, const RigidezzeForo& k) {
    w.acapo(1);
    w.dimensione(11);
    w.grassetto(true);
    w.testo("3.  VERIFICA RIGIDEZZA DEL SOLAIO");
    w.acapo(2);
    w.grassetto(false);
    w.dimensione(9.75);
    w.corsivo(true);
    if (d.MetodoRigidezza == 1) {
        w.testo("Il calcolo viene eseguito considerando l'effettiva geometria del solaio.");
        w.acapo(2);
        w.corsivo(false);
        return;
    }
    w.testo("Il calcolo viene eseguito assumendo un solaio pieno di altezza equivalente calcolata con la formula:");
    w.acapo(2);
    // H_eq = V_cls · (1 + p · E_s/E_c) / (L_sol,x · L_sol,y), p the steel percentage.
    w.con_pedice("H", "eq");
    w.con_pedice(" = V", "cls");
    w.testo(" \xC2\xB7 (1 + " + F(k.PercentFe / 100, "0.000") + " \xC2\xB7 E");
    w.con_pedice("", "s");
    w.con_pedice(" / E", "c");
    w.testo(") / (L");
    w.con_pedice("", "sol,x");
    w.con_pedice(" \xC2\xB7 L", "sol,y", ")");
    w.acapo(2);
    w.testo("dove:");
    w.acapo(1);
    w.corsivo(false);
    w.tab(90);
    w.con_pedice("H", "eq", "\tAltezza equivalente assunta per il solaio pieno");
    w.acapo(1);
    w.con_pedice("V", "cls", "\tVolume di calcestruzzo di soletta e travetti");
    w.acapo(1);
    w.con_pedice("E", "s");
    w.con_pedice(" , E", "c", "\tModuli elastici di acciaio e calcestruzzo");
    w.acapo(1);
    w.con_pedice("L", "sol,x");
    w.con_pedice(" , L", "sol,y", "\tDimensioni del solaio nelle due direzioni");
    w.acapo(3);
    w.tab_rel(-24);
    w.corsivo(true);
    w.testo("Altezza equivalente utilizzata nel calcolo della rigidezza");
    w.acapo(1);
    w.corsivo(false);
    w.tab_rel(-24);
    w.con_pedice(" Volume del calcestruzzo (V", "cls", ")\t[m\xC2\xB3] " + F(k.VolumeCalcestruzzo / 1000000, "0.00"));
    w.acapo(1);
    w.riga(-19, " Percentuale di acciaio sul volume di cls ", "[%] ", F(k.PercentFe, "0.0"));
    w.tab_rel(-24);
    w.con_pedice(" Volume totale omogeneizzato (V", "tot", ")\t[m\xC2\xB3] " + F(k.VolumeTotale / 1000000, "0.00"));
    w.acapo(1);
    w.con_pedice(" Area del solaio (A", "sol",
                 ")\t[m\xC2\xB2] " + F(d.v(kForoLuceSolaioX) * d.v(kForoLuceSolaioY) / 10000, "0.00"));
    w.acapo(1);
    w.tab_rel(-25);
    w.con_pedice(" Altezza equivalente del solaio (H", "eq", ")\t[cm] " + F(k.AltezzaEquivalenteSolaio, "0.0"));
    w.acapo(3);
}

// The rows of one kind's block along X.
Blocco BloccoX(Tipo t, const RigidezzeZona& z, bool rettangolo) {
    const bool ass = t == kAss;
    Blocco b{"\xE2\x80\xA2 Rigidezza in direzione parallela all'orditura del solaio (asse X)",
             {"   Rigidezza iniziale del solaio (", t == kFle ? "F,x,ini" : t == kTag ? "T,x,ini" : "Ass,x,ini", z.Ini},
             {},
             {{"   Rigidezza fascia inferiore (", t == kFle ? "Fle,x,inf" : t == kTag ? "T,x,inf" : "A,x,inf", z.Inf},
              {"   Rigidezza equivalente fascia con foro (", t == kFle ? "Fle,x,foro" : t == kTag ? "T,x,foro" : "A,x,foro",
               z.Foro},
              {"   Rigidezza fascia superiore (", t == kFle ? "Fle,x,sup" : t == kTag ? "T,x,sup" : "A,x,sup", z.Sup}},
             {"   Rigidezza finale del solaio (", t == kFle ? "Fle,x,fin" : t == kTag ? "T,x,fin" : "Ass,x,fin", z.Fin},
             t == kFle ? "Fle,x,fin" : t == kTag ? "T,x,fin" : "Ass,x,fin",
             t == kFle ? "Fle,x,ini" : t == kTag ? "T,x,ini" : "Ass,x,ini",
             2};
    const auto p = [&](const char* fle, const char* resto) { return pd(t, fle, resto); };
    if (rettangolo) {
        b.zone.push_back({"   Rigidezza area solaio sinistra (", p("F,x,sin", ",x,sin"), z.Sin});
        b.zone.push_back({"   Rigidezza area solaio destra (", p("F,x,des", ",x,des"), z.Des});
    } else {
        b.zone.push_back({"   Rigidezza area solaio sinistra inferiore (", p("F,x,sin-inf", ",x,sin-inf"), z.SinInf});
        b.zone.push_back({"   Rigidezza area solaio sinistra superiore (", p("F,x,sin-sup", ",x,sin-sup"), z.SinSup});
        b.zone.push_back({"   Rigidezza area solaio destra inferiore (", p("F,x,des-inf", ",x,des-inf"), z.DesInf});
        b.zone.push_back({"   Rigidezza area solaio destra superiore (", p("F,x,des-sup", ",x,des-sup"), z.DesSup});
        b.zone.push_back({"   Rigidezza area solaio ad angolo (", p("F,x,ang", ",x,ang"), z.Ang});
    }
    // Along X the axial force runs along the lower and upper rim beams; bending and shear
    // cross the left and right ones.
    if (ass) {
        b.zone.push_back({"   Rigidezza trave inferiore del foro (", "A,x,Tinf", z.TraveInf});
        b.zone.push_back({"   Rigidezza trave superiore del foro (", "A,x,Tsup", z.TraveSup});
    } else {
        b.zone.push_back({"   Rigidezza trave a sinistra del foro (", p("F,x,Tsin", ",x,Tsin"), z.TraveSin});
        b.zone.push_back({"   Rigidezza trave a destra del foro (", p("F,x,Tdes", ",x,Tdes"), z.TraveDes});
    }
    return b;
}

// The rows of one kind's block along Y.
Blocco BloccoY(Tipo t, const RigidezzeZona& z, bool rettangolo) {
    const bool ass = t == kAss;
    Blocco b{"\xE2\x80\xA2 Rigidezza in direzione ortogonale all'orditura del solaio (asse Y)",
             {ass ? "   Rigidezza iniziale del solaio asportato (" : "   Rigidezza iniziale del solaio (",
              t == kFle ? "F,y,ini" : t == kTag ? "T,y,ini" : "Ass,y,ini", z.Ini},
             {},
             {{"   Rigidezza fascia sinistra (", t == kFle ? "F,y,sin" : t == kTag ? "T,y,sin" : "A,y,sin", z.Sin},
              {"   Rigidezza equivalente fascia con foro (", t == kFle ? "F,y,foro" : t == kTag ? "T,y,foro" : "A,y,foro",
               z.Foro},
              {"   Rigidezza fascia destra (", t == kFle ? "F,y,des" : t == kTag ? "T,y,des" : "A,y,des", z.Des}},
             {ass ? "   Rigidezza del telaio (" : "   Rigidezza finale del solaio (",
              t == kFle ? "F,y,fin" : t == kTag ? "T,y,fin" : "Ass,y,fin", z.Fin},
             t == kFle ? "F,y,fin" : t == kTag ? "T,y,fin" : "Ass,y,fin",
             t == kFle ? "F,y,ini" : t == kTag ? "T,y,ini" : "Ass,y,ini",
             t == kAss ? 2 : 3};
    const auto p = [&](const char* fle, const char* resto) { return pd(t, fle, resto); };
    if (rettangolo) {
        b.zone.push_back({"   Rigidezza area solaio inferiore (", p("F,y,inf", ",y,inf"), z.Inf});
        b.zone.push_back({"   Rigidezza area solaio superiore (", p("F,y,sup", ",y,sup"), z.Sup});
    } else {
        b.zone.push_back({"   Rigidezza area solaio inferiore sinistra (", p("F,y,inf-sin", ",y,inf-sin"), z.InfSin});
        b.zone.push_back({"   Rigidezza area solaio inferiore destra (", p("F,y,inf-des", ",y,inf-des"), z.InfDes});
        b.zone.push_back({"   Rigidezza area solaio superiore sinistra (", p("F,y,sup-sin", ",y,sup-sin"), z.SupSin});
        b.zone.push_back({"   Rigidezza area solaio superiore destra (", p("F,y,sup-des", ",y,sup-des"), z.SupDes});
        b.zone.push_back({"   Rigidezza zona solaio ad angolo (", p("F,y,ang", ",y,ang"), z.Ang});
    }
    if (ass) {
        b.zone.push_back({"   Rigidezza trave a sinistra del foro (", "A,y,Tsin", z.TraveSin});
        b.zone.push_back({"   Rigidezza trave a destra del foro (", "A,y,Tdes", z.TraveDes});
    } else {
        b.zone.push_back({"   Rigidezza trave inferiore del foro (", p("F,y,Tinf", ",y,Tinf"), z.TraveInf});
        b.zone.push_back({"   Rigidezza trave superiore del foro (", p("F,y,Tsup", ",y,Tsup"), z.TraveSup});
    }
    return b;
}

// One block: its rows, then the change of stiffness judged against the margin [%].
void ScriviBlocco(ScrittoreForo& w, const Blocco& b, const RigidezzeZona& z, double margine) {
    const DatiForo& d = w.d;
    const std::string U = w.si() ? "[kN/m] " : "[kg/cm] ";
    const char* P = schema_decimali(d.ApproxDecimali);
    const auto riga = [&](const Riga& x, int acapi) {
        w.testo(x.etichetta);
        w.con_pedice("K", x.pedice, ")\t" + U + F(x.valore, "0"));
        w.acapo(acapi);
    };
    w.corsivo(true);
    w.testo(b.direzione);
    w.acapo(1);
    w.corsivo(false);
    riga(b.iniziale, 2);
    for (std::size_t i = 0; i < b.zone.size(); ++i) riga(b.zone[i], i + 1 == b.zone.size() ? 2 : 1);
    for (int i = 0; i < 3; ++i) riga(b.fasce[i], i == 2 ? 2 : 1);
    riga(b.finale, 1);
    const EsitoVariazioneForo e = VerificaVariazioneForo(z.Ini, z.Fin, d.ApproxDecimali, margine);
    const auto corpo = [&] {
        w.testo("   Variazione di rigidezza (");
        w.con_pedice("K", b.pedice_fin);
        w.con_pedice(" - K", b.pedice_ini);
        w.con_pedice(") / K", b.pedice_ini, " \t");
        if (e.giudicabile)
            w.testo(F(100 * z.Var, P) + (e.fallisce ? "% > \xC2\xB1" : "% < \xC2\xB1") + rt::number_text(margine) + "%");
        else
            w.testo("---");
        w.acapo(b.acapi);
    };
    w.controllo(e.fallisce, corpo);
}

// The formula of one kind of stiffness.
void ScriviFormula(ScrittoreForo& w, Tipo tipo) {
    switch (tipo) {
        case kFle:
            w.testo("Il calcolo della rigidezza Flessionale viene eseguito attraverso la formula:");
            w.acapo(2);
            w.con_pedice("K", "Fle");
            w.con_pedice(" = 12\xC2\xB7" "E", "c", "\xC2\xB7J / L\xC2\xB3");
            w.acapo(2);
            break;
        case kTag:
            w.tab(250);
            w.testo("Il calcolo della rigidezza Tagliante viene eseguito attraverso la formula:");
            w.acapo(2);
            w.con_pedice("K", "Tag", " = G \xC2\xB7 A / (");
            w.simbolo("c");
            w.testo(" \xC2\xB7 L)\tCon:  ");
            w.simbolo("c");
            w.testo(" = " + F(kChiTaglioForo, "0.0"));
            w.acapo(2);
            w.tab_rel(-24);
            break;
        case kAss:
            w.testo("Il calcolo della rigidezza Assiale viene eseguito attraverso la formula:");
            w.acapo(2);
            w.con_pedice("K", "Ass");
            w.con_pedice(" = E", "c", " \xC2\xB7 A / L");
            w.acapo(2);
            break;
    }
}

}  // namespace

EsitoVariazioneForo VerificaVariazioneForo(double Kini, double Kfin, int decimali, double margine) {
    EsitoVariazioneForo e;
    if (!(Kini != 0) || !std::isfinite(Kini) || !std::isfinite(Kfin)) return e;
    e.giudicabile = true;
    // Judged as printed: the change rounded to the decimals shown.
    const double v =
        std::fabs(static_cast<float>(ValoreCasellaForo(F(100 * (Kini - Kfin) / Kini, schema_decimali(decimali)))));
    e.fallisce = v > margine;
    return e;
}

void CreaRTF_Rigidezza(ScrittoreForo& w) {
    const DatiForo& d = w.d;
    const RisultatiForo& r = w.r;
    const RigidezzeForo& k = r.Rigidezze;
    const double margine = d.Scarto == 1 ? d.v(kForoMargineVariazione) : 100;  // [%]
    const bool rettangolo = d.TipoForo == 0;

    ScriviAltezzaEquivalente(w, d, k);
    int n = 0;
    const struct {
        bool attiva;
        Tipo tipo;
        const char* titolo;
        const RigidezzeZona *x, *y;
    } sezioni[] = {{d.RigFle == 1 && k.Fle, kFle, "  VERIFICA DELLA RIGIDEZZA FLESSIONALE", &k.FleX, &k.FleY},
                   {d.RigTag == 1 && k.Tag, kTag, "  VERIFICA DELLA RIGIDEZZA TAGLIANTE", &k.TagX, &k.TagY},
                   {d.RigAss == 1 && k.Ass, kAss, "  VERIFICA DELLA RIGIDEZZA ASSIALE", &k.AssX, &k.AssY}};
    for (const auto& s : sezioni) {
        if (!s.attiva || !r.RigidezzaCalcolata) continue;
        ++n;
        w.dimensione(11);
        w.grassetto(true);
        w.testo("3." + std::to_string(n) + s.titolo);
        w.acapo(2);
        w.grassetto(false);
        w.dimensione(9.75);
        ScriviFormula(w, s.tipo);
        ScriviBlocco(w, BloccoX(s.tipo, *s.x, rettangolo), *s.x, margine);
        ScriviBlocco(w, BloccoY(s.tipo, *s.y, rettangolo), *s.y, margine);
    }
}

}  // namespace dunor
