// The service chapter of the wall's limit-state report: introduction, characteristic actions,
// stress limits and the stress table.
#include "modules/retaining_wall/report/relazione_sle.h"

#include <cmath>
#include <stdexcept>

#include "modules/retaining_wall/report/relazione_sl1.h"
#include "runtime/format.h"
#include "runtime/numbers.h"

namespace dunor {

using namespace cella_muro;

namespace {

std::string F(double v, const char* p) { return rt::format_number(v, p); }

bool muro_gravita(const DatiMuro& d) { return d.TipoMuro == "Muro a gravit\xC3\xA0"; }

// A characteristic action of tables A and B; one that does not apply is "---".
std::string azione(double v, const Unita& un, bool prima) {
    const std::string t = F(v / un.u, un.formato);
    return std::string(prima ? "{\\f1\\b0 " : "{\\f1 ") + t + "}" + std::to_string(Spazi(24, 7, 8, static_cast<int>(t.size())));
}
double o0(const ValoreMuro& v) { return v.value_or(0); }

// Rows 1 … 6 of both action tables: the thrusts and the mobilised share of the passive one.
void righe_spinte(TableCells& t, const Unita& un, double quota, const double v[5]) {
    const std::string u1 = "{\\f1\\b0\\fs16 " + un.forza + "]}14", u = "{\\f1\\fs16 " + un.forza + "]}14";
    t(1, 1) = "{\\f1\\b0\\fs16 Spinta del terreno (S\\dn3\\fs14 t\\dn0\\fs16 )}1";
    t(1, 2) = "{\\f1\\fs16 Spinta del sovraccarico (S\\dn3\\fs14 q\\dn0\\fs16 )}2";
    t(1, 3) = "{\\f1\\fs16 Spinta da coesione (S\\dn3\\fs14 c\\dn0\\fs16 )}2";
    t(1, 4) = "{\\f1\\fs16 Spinta idrostatica (E\\dn3\\fs14 ws\\dn0\\fs16 )}2";
    t(1, 5) = "{\\f1\\fs16 Spinta passiva totale (S\\dn3\\fs14 p\\dn0\\fs16 )}2";
    t(1, 6) = "{\\f1\\fs16 Spinta passiva mobilitata (" + F(100 * quota, "0") +
              "%\\dn0\\fs16 ) (S\\dn3\\fs14 p\\dn0\\fs16 )}2";
    for (int i = 1; i <= 6; ++i) t(2, i) = i == 1 ? u1 : u;
    for (int i = 0; i < 5; ++i) t(3, i + 1) = azione(v[i], un, i == 0);
    t(3, 6) = azione(v[4] * quota, un, false);
}

void paragrafo(ScrittoreRelazioneMuro& w, std::initializer_list<const char*> righe) {
    for (const char* r : righe) w.testo(r);
}

// One limit line: "σc < 0,60·fck = 149,4 [kg/cm²]   per combinazione 'Rara'".
void riga_limite(ScrittoreRelazioneMuro& w, const char* ps, const char* confronto, const char* pf, double limite,
                 const char* chiusa, const char* combinazione) {
    w.dimensione(12);
    w.testo("\t");
    w.simbolo("s");
    w.pedice(ps);
    w.dimensione(9);
    w.testo(confronto);
    w.pedice(pf);
    // The limit as the number's own shortest text, with the user's separator.
    w.testo(" = " + rt::number_text(limite) + " " + UnitaMuro(w.cornice).pressione + chiusa);
    w.testo(std::string("\t") + combinazione);
}

void legenda(ScrittoreRelazioneMuro& w) {
    w.sinistra();
    w.corsivo(false);
    w.grassetto(false);
    w.dimensione(9);
    w.acapo(1);
    w.testo("con:");
    w.acapo(1);
    w.tabs_cm({1, 2.5});
    struct Voce {
        const char* simbolo;  // Greek letter of the symbol font, or none
        const char* lettera;
        const char* pedice;
        const char* testo;
    };
    const Voce voci[] = {{nullptr, "M", "d", "momento di calcolo"},
                         {nullptr, "N", "d", "sforzo normale di calcolo"},
                         {nullptr, "A", "f", "armatura longitudinale tesa"},
                         {nullptr, "A'", "f", "armatura longitudinale compressa"},
                         {"s", nullptr, "c", "tensione principale di esercizio del calcestruzzo"},
                         {"s", nullptr, "f", "tensione principale di esercizio del ferro"},
                         {"h", nullptr, "c", "coefficiente di sicurezza tensioni nel calcestruzzo"},
                         {"h", nullptr, "f", "coefficiente di sicurezza tensioni nel ferro"}};
    for (const Voce& v : voci) {
        w.testo("\t");
        if (v.simbolo) w.simbolo(v.simbolo, 11);
        else w.testo(v.lettera);
        w.pedice(v.pedice);
        w.testo(std::string("\t") + v.testo);
        w.acapo(1);
    }
}

}  // namespace

bool SperoneVerificato(const DatiMuro& d) {
    return d.Sperone == 1 && d.LunghezzaSperone > 0 && d.SpessoreSperoneIncastro > 0;
}
bool MensolaAereaVerificata(const DatiMuro& d) { return d.MensolaAereaIn == 1 && d.LunghezzaMensolaAerea > 0; }

TableCells TabellaAzioniParete(const ScrittoreRelazioneMuro& w) {
    const RisultatiMuro& r = w.r;
    const Unita un = UnitaMuro(w.cornice);
    TableCells t(3, 6);
    const double v[5] = {r.SpintaTerreno[0], r.SpintaSovraccarico[0], o0(r.SpintaCoesione[0]), r.SpintaIdrostatica[0],
                         r.SpintaPassivaTot[0]};
    righe_spinte(t, un, r.QuotaSpintaPassiva, v);
    return t;
}

TableCells TabellaAzioniFondazione(const ScrittoreRelazioneMuro& w) {
    const RisultatiMuro& r = w.r;
    const Unita un = UnitaMuro(w.cornice);
    TableCells t(3, 9);
    const double v[5] = {r.SpintaTerrenoIdeale[8], r.SpintaSovraccaricoIdeale[8], r.SpintaCoesioneIdeale[8],
                         r.SpintaIdrostaticaIdeale[8], r.SpintaPassivaIdeale[8]};
    righe_spinte(t, un, r.QuotaSpintaPassiva, v);
    t(1, 7) = "{\\f1\\fs16 Peso muro (W\\dn3\\fs14 m\\dn0\\fs16 )}2";
    t(1, 8) = "{\\f1\\fs16 Peso terreno (W\\dn3\\fs14 t\\dn0\\fs16 )}2";
    t(1, 9) = "{\\f1\\fs16 Peso sovraccarico (W\\dn3\\fs14 q\\dn0\\fs16 )}2";
    const double pesi[3] = {r.PesoMuroComb[8], r.PesoTerrenoComb[8], r.PesoSovraccaricoComb[8]};
    for (int i = 0; i < 3; ++i) {
        t(2, 7 + i) = "{\\f1\\fs16 " + un.forza + "]}14";
        t(3, 7 + i) = azione(pesi[i], un, false);
    }
    return t;
}

TableCells TabellaTensioniSLE(ScrittoreRelazioneMuro& w) {
    const RisultatiMuro& r = w.r;
    const DatiMuro& d = w.d;
    const MaterialiCalcolo& m = w.c.MaterialiProgetto;
    // Limits of 0 are materials never computed: every section would print as failed against them.
    if (!(m.SigCLimQP > 0) || !(m.SigSLim > 0))
        throw std::runtime_error("limiti delle tensioni di esercizio non calcolati (materiali)");
    const Unita un = UnitaMuro(w.cornice);
    const bool sperone = SperoneVerificato(d), mensola = MensolaAereaVerificata(d);
    TableCells t(9, 7 + (sperone ? 1 : 0) + (mensola ? 1 : 0));
    const char* testa[9] = {"{\\f1\\fs16 Sezione (b\xC3\x97h)}9",      "{\\f1\\fs16 M\\dn5\\fs14 d}6",
                            "{\\f1\\fs16 N\\dn5\\fs14 d}6",           "{\\f1\\fs16 A\\dn5\\fs14 f}5",
                            "{\\f1\\fs16 A'\\dn5\\fs14 f}5",          "{\\f2\\fs20 s\\f1\\dn5\\fs14 c}5",
                            "{\\f2\\fs20 s\\f1\\dn5\\fs14 f}5",       "{\\f2\\fs20 h\\f1\\dn5\\fs14 c}6",
                            "{\\f2\\fs20 h\\f1\\dn5\\fs14 f}6"};
    for (int i = 0; i < 9; ++i) t(i + 1, 1) = testa[i];
    t(1, 2) = "{\\f1\\fs16 [cm\xC3\x97" "cm]}14";
    t(2, 2) = "{\\f1\\fs16 " + un.forza + "\xC2\xB7m]}3";
    t(3, 2) = "{\\f1\\fs16 " + un.forza + "]}5";
    t(4, 2) = t(5, 2) = "{\\f1\\fs16 [cm\xC2\xB2]}3";
    t(6, 2) = t(7, 2) = "{\\f1\\fs16 " + un.pressione + "/cm\xC2\xB2]}" + (un.si ? "1" : "2");
    t(8, 2) = t(9, 2) = "{\\f1\\fs16 [-]}6";

    struct Sezione {
        std::string nome;
        double Md, Nd;
        bool Nd_zero;
        double Af, Af1, sc, sf;
        int guardia;  // 0 none, 1 no heel, 2 toe not compressed
    };
    auto nome = [](const char* dove, double s, const char* chiusa) {
        return std::string("{\\f1\\fs16 ") + dove + " (100\xC3\x97" + F(s, "0") + chiusa;
    };
    auto scrivi = [&](int n, const Sezione& x) {
        t(1, n) = x.nome;
        t(2, n) = Valore(F(x.Md / un.u, un.formato), 7, 5, 6);
        t(3, n) = x.Nd_zero ? Valore("0", 7, 5, 6) : Valore(F(x.Nd / un.u, un.formato), 7, 5, 6);
        t(4, n) = Valore(F(x.Af, "0.00"), 7, 5, 6);
        t(5, n) = Valore(F(x.Af1, "0.00"), 7, 5, 6);
        const double sc = std::fabs(x.sc), sf = std::fabs(x.sf);
        t(6, n) = Esito(w, m.SigCLimQP < sc, F(x.sc, un.formato), 7, 5, 6);
        t(7, n) = Esito(w, m.SigSLim < sf, F(x.sf, un.formato), 8, 6, 7);
        if (x.guardia == 1) {
            t(8, n) = t(9, n) = "{\\f1\\b0\\cf0 0.00}6";
            return;
        }
        if (x.guardia == 2) {
            t(8, n) = t(9, n) = "{\\f1\\b0\\cf0 0}7";
            return;
        }
        // A section without stress has no demand to divide by: nothing to fail, "---".
        auto eta = [&](double limite, double s) {
            if (s == 0) return std::string("{\\f1\\b0\\cf0 ---}") + std::to_string(Spazi(7, 5, 6, 3));
            const double e = limite / s;
            return Esito(w, e < 1, F(e, "0.00"), 7, 5, 6);
        };
        t(8, n) = eta(m.SigCLimQP, sc);
        t(9, n) = eta(m.SigSLim, sf);
    };
    const auto& Ms = r.MomentiParamentoSLE;
    const auto& Ns = r.NormaliParamentoSLE;
    scrivi(3, {nome("Sezione a 1/3\xC2\xB7H", r.SpessoriParamento[3], ")}0"), Voce(Ms, 1, "MomentiParamentoSLE"),
               Voce(Ns, 1, "NormaliParamentoSLE"), false, r.AreaFerriDes, r.AreaFerriSin, r.TensioneCls13HSLE,
               r.TensioneFerro13HSLE, 0});
    scrivi(4, {nome("Sezione a 2/3\xC2\xB7H", r.SpessoriParamento[2], ")}0"), Voce(Ms, 2, "MomentiParamentoSLE"),
               Voce(Ns, 2, "NormaliParamentoSLE"), false, r.AreaFerriDes + r.AreaFerriPiedeDes, r.AreaFerriSin,
               r.TensioneCls23HSLE, r.TensioneFerro23HSLE, 0});
    scrivi(5, {nome("Sezione al piede", d.SpessorePiede, ")}0"), Voce(Ms, 3, "MomentiParamentoSLE"),
               Voce(Ns, 3, "NormaliParamentoSLE"), false, r.AreaFerriDes + r.AreaFerriPiedeDes, r.AreaFerriSin,
               r.TensioneClsPiedeSLE, r.TensioneFerroPiedeSLE, 0});
    scrivi(6, {nome("Mensola a monte", r.SpessoreIncastroMonte, ") }0"), r.MomentoSbalzoMonte[8], 0, true,
               r.AreaFerriFondSup, r.AreaFerriFondInf, r.TensioneClsMonteSLE, r.TensioneFerroMonteSLE,
               d.LarghezzaSbalzoMonte == 0 ? 1 : 0});
    const bool senza_punta = d.LarghezzaFondazione - d.LarghezzaSbalzoMonte - d.SpessorePiede == 0;
    scrivi(7, {senza_punta ? std::string("{\\f1\\fs16 Mensola a valle (0\xC3\x97" "0)}0")
                           : nome("Mensola a valle", r.SpessoreIncastroValle, ")}0"),
               r.MomentoSbalzoValle[8], 0, true, r.AreaFerriFondInf, r.AreaFerriFondSup, r.TensioneClsValleSLE,
               r.TensioneFerroValleSLE, r.TensioneClsValleSLE > 0 ? 0 : 2});
    int n = 8;
    if (sperone)
        scrivi(n++, {nome("Dente fondazione", d.SpessoreSperoneIncastro, ")}0"),
                     r.ForzaDente * 0.5 * d.LunghezzaSperone / 100, 0, true, r.AreaFerriDente, r.AreaFerriDente,
                     r.TensioneClsDenteSLE, r.TensioneFerroDenteSLE, 0});
    if (mensola)
        scrivi(n, {nome("Mensola aerea", d.SpessoreMensolaAereaIncastro, ")}0"), r.MomentoMensolaAerea[0], 0, true,
                   r.AreaFerriMensolaAerea, r.AreaFerriMensolaAerea, r.TensioneClsMensolaSLE,
                   r.TensioneFerroMensolaSLE, 0});
    return t;
}

void CapitoloVerificheSLE(ScrittoreRelazioneMuro& w) {
    const MaterialiCalcolo& m = w.c.MaterialiProgetto;
    w.acapo(1);
    w.sinistra();
    w.corsivo(false);
    w.capitolo("Verifiche di resistenza SLE");
    w.acapo(2);
    // The body in the report's running size and weight.
    w.grassetto(false);
    w.dimensione(9);
    if (muro_gravita(w.d)) {
        paragrafo(w, {"Le verifiche allo Stato Limite di Esercizio devono garantire che, durante la sua vita utile, ",
                      "la struttura sia in grado di sopportare le azioni previste mantenendo la propria funzionalit\xC3\xA0; ",
                      "vengono pertanto valutati gli spostamenti che ne derivano, utilizzando i valori caratteristici ",
                      "delle azioni, delle resistenze e dei parametri dei materiali."});
        w.acapo(2);
        return;
    }
    paragrafo(w, {"Verranno eseguite le verifiche per lo stato limite di limitazione delle tensioni, le verifiche delle deformazioni ",
                  "del terreno di fondazione e le verifiche dello stato limite di fessurazione, adottando i valori ",
                  "caratteristici delle azioni e dei parametri dei materiali."});
    w.acapo(2);
    w.didascalia(" - Valori caratteristici azioni sulla parete");
    w.centrato();
    w.tabella(TabellaAzioniParete(w), "4850;2070;3000");
    w.acapo(2);
    w.box.SetSelFontName("Verdana");
    w.box.SetSelUnderline(false);
    w.didascalia(" - Valori caratteristici azioni in fondazione");
    w.tabella(TabellaAzioniFondazione(w), "4850;2070;3000");
    w.acapo(2);
    w.grassetto(true);
    w.sinistra();
    w.corsivo(false);
    w.testo("Verifica dello stato limite di limitazione delle tensioni");
    w.acapo(2);
    w.grassetto(false);
    w.testo("Le tensioni di lavoro del ferro e del calcestruzzo, valutate per le combinazioni 'Rara' ");
    w.testo("e 'Quasi Permanente', non devono risultare superiori ai valori limite:");
    w.acapo(2);
    w.tabs_cm({1.8, 8.2});
    riga_limite(w, "c", " < 0,60\xC2\xB7" "f", "ck", m.SigCLimRara, "/cm\xC2\xB2]", "per combinazione 'Rara'");
    w.acapo(1);
    riga_limite(w, "c", " < 0,45\xC2\xB7" "f", "ck", m.SigCLimQP, "/cm\xC2\xB2] ", "per combinazione 'Quasi Permanente'");
    w.acapo(1);
    riga_limite(w, "f", " < 0,80\xC2\xB7" "f", "yk", m.SigSLim2, "/cm\xC2\xB2] ",
                "per combinazione 'Rara' e 'Quasi Permanente'");
    w.acapo(2);
    w.dimensione(9);
    w.testo("Assumendo valori unitari per i coefficienti di combinazione ");
    w.simbolo("y");
    w.pedice("o,i");
    w.testo(" le due combinazioni di carico coincidono (Circ. 617/2009 \xC2\xA7" "C6.5.3.2); ");
    w.testo("la verifica del calcestruzzo viene quindi riferita al limite della combinazione quasi ");
    w.testo("permanente con l'assunzione:");
    w.acapo(2);
    w.tabs_cm({3});
    w.dimensione(12);
    w.testo("\t");
    w.simbolo("h");
    w.pedice("c");
    w.dimensione(9);
    w.testo(" = 0,45\xC2\xB7" "f");
    w.pedice("ck");
    w.testo("/");
    w.dimensione(12);
    w.simbolo("s");
    w.pedice("c");
    w.acapo(1);
    w.testo("\t");
    w.simbolo("h");
    w.pedice("f");
    w.dimensione(9);
    w.testo(" = 0,80\xC2\xB7" "f");
    w.pedice("yk");
    w.testo("/");
    w.dimensione(12);
    w.simbolo("s");
    w.pedice("f");
    w.acapo(1);
    w.dimensione(9);
    w.acapo(2);
    w.box.SetSelFontName("Verdana");
    w.didascalia(" - Sollecitazioni e verifica dello stato limite di limitazione delle tensioni");
    w.tabella(TabellaTensioniSLE(w), "2460;920;920;920;920;970;970;920;920");
    legenda(w);
}

}  // namespace dunor
