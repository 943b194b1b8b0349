// The allowable-stress report's section checks: the plain-concrete stem sections of a gravity
// wall, the cracked sections of the reinforced kinds.
#include <cmath>

#include "common/bar_areas/stringhe_ferri.h"
#include "modules/retaining_wall/report/relazione_ta.h"
#include "runtime/format.h"

namespace dunor {
namespace {

std::string fmt(double v, const char* p) { return rt::format_number(v, p); }

double voce(const std::vector<double>& v, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < v.size() ? v[static_cast<std::size_t>(i)] : 0.0;
}

struct Sezione {
    const char* titolo;
    double h;
    double M, N, V;
    bool paramento;
};

void testa(ScrittoreRelazioneMuroTA& w, const Sezione& s) {
    w.grassetto(true);
    w.testo(s.titolo);
    w.acapo(1);
    RigaValoreMuro r;
    r.Etichetta = "Base sezione";
    r.TabST = 11.975;
    r.UnitaMisura = "[cm] ";
    r.Valore = "100";
    w.riga(r);
    r = {};
    r.Etichetta = "Altezza sezione";
    r.UnitaMisura = "[cm] ";
    r.Valore = InteroOppure(s.h, "0.0");
    w.riga(r);
    // The section forces in whole units in both systems.
    const auto forza = [&](const char* e, double v, bool momento, bool tab) {
        RigaValoreMuro f;
        f.Etichetta = e;
        if (tab) {
            f.TabST = momento ? 11.675 : 12.1;
            f.TabSI = momento ? 11.65 : 12.075;
        }
        f.UnitaMisura = momento ? w.u_momento() : w.u_forza();
        f.Valore = fmt(v / w.DivisoreForze, "0");
        w.riga(f);
    };
    forza("Momento (M_{d})", s.M, true, true);
    if (s.paramento) forza("Sforzo Normale (N_{d})", s.N, false, true);
    forza("Taglio (V_{d})", s.V, false, !s.paramento);
}

void gravita(ScrittoreRelazioneMuroTA& w, int s) {
    const RisultatiMuro& r = w.r;
    const auto k = static_cast<std::size_t>(s);
    const double limite = 0.7 * w.d.SigmaCAmm;
    RigaValoreMuro e;
    e.Etichetta = "Eccentricit\xC3\xA0";
    e.TabST = 11.975;
    e.UnitaMisura = "[cm] ";
    e.Valore = fmt(r.EccentricitaParamento[k], "0.0");
    w.riga(e);
    e = {};
    e.Etichetta = "Percentuale di compressione";
    e.TabST = 12.15;
    e.UnitaMisura = "[%] ";
    e.Valore = fmt(r.CompressioneParamento[k], "0.0");
    w.riga(e);
    const auto verifica = [&](const char* etichetta, double v, double lim, const char* simbolo) {
        RigaValoreMuro c;
        c.Etichetta = etichetta;
        c.TabST = 11.25;
        c.TabSI = 10.975;
        c.UnitaMisura = w.u_tensione();
        c.Valore = InteroOppure(v, "0.0");
        c.Verifica = true;
        c.Fallisce = v > lim;
        c.SegnoOk = " < ";
        c.SegnoKo = " > ";
        // A failing line says what its limit is worth.
        c.Limite = c.Fallisce ? std::string(simbolo) + " = " + InteroOppure(lim, "0.0") : simbolo;
        w.riga(c);
    };
    verifica("Tensione principale massima (~s_{max})", r.TensioneMaxParamento[k], limite, "~s_{c}");
    verifica("Tensione tangenziale massima (~t_{max})", r.TensioneTangParamento[k], w.d.TauC0, "~t_{co}");
    e = {};
    e.Etichetta = "Coefficiente di sicurezza allo schiacciamento";
    e.TabST = 12.95;
    e.Valore = CoeffSchiacciamentoTA(w.d.SigmaCAmm, r.TensioneMaxParamento[k]);
    e.ACapo = 2;
    w.riga(e);
}

struct Armata {
    double AreaTesa;
    std::string TestoTesa;
    double AreaCompressa;
    std::string TestoCompressa;
    double AreaRipartitori;
    std::string TestoRipartitori;
    double x, sc, sf, t;
};

void armata(ScrittoreRelazioneMuroTA& w, const Armata& a) {
    const auto ferri = [&](const char* e, double area, const std::string& testo, bool tab) {
        RigaValoreMuro f;
        f.Etichetta = e;
        if (tab) f.TabST = 11.8;
        f.UnitaMisura = "[cm\xC2\xB2] ";
        f.Valore = fmt(area, "0.00") + " (" + testo + ")";
        w.riga(f);
    };
    ferri("Armatura tesa", a.AreaTesa, a.TestoTesa, true);
    ferri("Armatura compressa", a.AreaCompressa, a.TestoCompressa, false);
    ferri("Armatura di ripartizione", a.AreaRipartitori, a.TestoRipartitori, false);
    RigaValoreMuro x;
    x.Etichetta = "Asse neutro (x)";
    x.TabST = 11.975;
    x.UnitaMisura = "[cm] ";
    x.Valore = fmt(a.x, "0.0");
    w.riga(x);
    // The stresses against their allowable values, without a relation sign but where one fails:
    // then the allowable value it exceeds.
    const auto tensione = [&](const char* e, double v, double lim, bool tab, int acapo) {
        RigaValoreMuro t;
        t.Etichetta = e;
        if (tab) t.TabST = 11.25, t.TabSI = 10.975;
        t.UnitaMisura = w.u_tensione();
        t.Valore = InteroOppure(v, "0.0");
        t.Verifica = true;
        t.Fallisce = v > lim;
        if (t.Fallisce) t.SegnoKo = " > ", t.Limite = InteroOppure(lim, "0.0");
        t.ACapo = acapo;
        w.riga(t);
    };
    tensione("Tensione principale massima nel calcestruzzo (~s_{c max})", a.sc, w.d.SigmaCAmm, true, 1);
    tensione("Tensione principale massima nell'acciaio (~s_{f max})", a.sf, w.d.SigmaFeAmm, false, 1);
    tensione("Tensione tangenziale massima (~t_{c max})", a.t, w.d.TauC1, false, 2);
}

}  // namespace

void CapitoloVerificheTA(ScrittoreRelazioneMuroTA& w) {
    const RisultatiMuro& r = w.r;
    const DatiMuro& d = w.d;
    const bool grav = EMuroGravita(d);
    w.titolo_capitolo(grav ? "3.  VERIFICA DI RESISTENZA DELLA PARETE" : "3.  ARMATURE E VERIFICHE DI RESISTENZA");
    w.box.SetSelUnderline(false);
    const int N = r.NumSezioniParamento;
    const int k2 = SezioneParamentoTA(N, 2), k1 = SezioneParamentoTA(N, 1);
    const auto stelo = [&](const char* titolo, double h, int k) {
        return Sezione{titolo, h, voce(r.MomentiParamento, k), voce(r.NormaliParamento, k), voce(r.TagliParamento, k),
                       true};
    };
    const Sezione piede = stelo("Sezione mensola a quota H (base del muro)", d.SpessorePiede, N);
    const Sezione s23 = stelo("Sezione mensola a quota 2\xC2\xB7H/3", r.SpessoriParamento[2], k2);
    const Sezione s13 = stelo("Sezione mensola a quota H/3", r.SpessoriParamento[3], k1);
    if (grav) {
        int s = 1;
        for (const Sezione* x : {&piede, &s23, &s13}) {
            testa(w, *x);
            gravita(w, s++);
        }
        return;
    }
    // The foot's tension bars: the straight bars and the starters at the foot.
    const std::string tesa_piede = SommaFerri(r.TestoFerriDes, r.TestoFerriPiedeDes);
    const double area_piede = r.AreaFerriDes + r.AreaFerriPiedeDes;
    testa(w, piede);
    armata(w, {area_piede, tesa_piede, r.AreaFerriSin, r.TestoFerriSin, r.AreaRipartitori1, r.TestoRipartitori1,
               r.AsseNeutroPiede, r.TensioneClsPiedeTA, r.TensioneFerroPiedeTA, r.TensioneTangPiedeTA});
    testa(w, s23);
    armata(w, {area_piede, tesa_piede, r.AreaFerriSin, r.TestoFerriSin, r.AreaRipartitori1, r.TestoRipartitori1,
               r.AsseNeutro23H, r.TensioneCls23HTA, r.TensioneFerro23HTA, r.TensioneTang23HTA});
    testa(w, s13);
    armata(w, {r.AreaFerriDes, r.TestoFerriDes, r.AreaFerriSin, r.TestoFerriSin, r.AreaRipartitori2,
               r.TestoRipartitori2, r.AsseNeutro13H, r.TensioneCls13HTA, r.TensioneFerro13HTA, r.TensioneTang13HTA});

    const int nm = r.NumSezioniMonte, nv = r.NumSezioniValle;
    testa(w, {"Sezione d'incastro mensola a monte", d.AltezzaFondValle, voce(r.MomentiMonte, nm), 0,
              std::abs(voce(r.TagliMonte, nm)), false});
    armata(w, {r.AreaFerriFondSup, r.TestoFerriFondSup, r.AreaFerriFondInf, r.TestoFerriFondInf,
               r.AreaRipartitoriFond, r.TestoRipartitoriFond, r.AsseNeutroMonte, r.TensioneClsMonteTA,
               r.TensioneFerroMonteTA, r.TensioneTangMonteTA});
    testa(w, {"Sezione d'incastro mensola a valle", d.AltezzaFondValle, voce(r.MomentiValle, nv), 0,
              std::abs(voce(r.TagliValle, nv)), false});
    armata(w, {r.AreaFerriFondInf, r.TestoFerriFondInf, r.AreaFerriFondSup, r.TestoFerriFondSup,
               r.AreaRipartitoriFond, r.TestoRipartitoriFond, r.AsseNeutroValle, r.TensioneClsValleTA,
               r.TensioneFerroValleTA, r.TensioneTangValleTA});
    if (d.Sperone == 1 && d.LunghezzaSperone > 0 && d.SpessoreSperoneIncastro > 0) {
        // The force the spur's check took: the horizontal resultant on the base.
        const double F = r.RisultanteOrizzontale;
        testa(w, {"Sezione d'incastro dente di fondazione", d.SpessoreSperoneIncastro,
                  0.5 * F * d.LunghezzaSperone / 100, 0, F, false});
        armata(w, {r.AreaFerriDente, r.TestoFerriDente, r.AreaFerriDente, r.TestoFerriDente, r.AreaRipartitoriDente,
                   r.TestoRipartitoriDente, r.AsseNeutroDente, r.TensioneClsDenteTA, r.TensioneFerroDenteTA,
                   r.TensioneTangDenteTA});
    }
    if (d.MensolaAereaIn == 1 && d.LunghezzaMensolaAerea > 0) {
        testa(w, {"Sezione d'incastro mensola aerea", d.SpessoreMensolaAereaIncastro, r.MomentoMensolaAereaProgetto, 0,
                  r.TaglioMensolaAereaProgetto, false});
        armata(w, {r.AreaFerriMensolaAerea, r.TestoFerriMensolaAerea, r.AreaFerriMensolaAerea,
                   r.TestoFerriMensolaAerea, r.AreaRipartizione, r.ArmaturaRipartizione, r.AsseNeutroMensola,
                   r.TensioneClsMensolaTA, r.TensioneFerroMensolaTA, r.TensioneTangMensolaTA});
    }
}

}  // namespace dunor
