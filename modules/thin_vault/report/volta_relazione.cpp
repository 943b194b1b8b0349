#include "modules/thin_vault/report/volta_relazione.h"

#include <cmath>
#include <numbers>
#include <string>

#include "runtime/format.h"

namespace dunor {

namespace {

constexpr double kGradi = 180 / std::numbers::pi;

std::string CellaValore(const std::string& v, int P) {
    return "{\\f1 " + v + "}" + std::to_string(SpaziAllineamento(P, 8, static_cast<int>(v.size())));
}

class ScrittoreVolta : public relazione::ScrittoreRelazione {
public:
    ScrittoreVolta(platform::RichTextBox& b, const ContestoRelazioneVolta& c, const RisultatiVolta& r)
        : ScrittoreRelazione(b, c, "18-CFR "), c_(c), d_(*c.Dati), r_(r) {
        font_ = c.Font;
    }

    EsitoRelazione scrivi();

protected:
    FontRelazione& font() override { return font_; }

private:
    // The stops of the data lines from the base 500, by unit.
    int ps() const { return 500 + TS(); }
    int pm() const { return 500 + TM(); }
    int pv() const { return 500 + TV(); }
    std::string Um2() const { return cornice.UMForza + "/m\xC2\xB2] "; }
    // A membrane force: a force per metre of the shell.
    std::string Uml() const { return cornice.UMForza + "/m] "; }

    void riga(int stop, const std::string& etichetta, const std::string& udm, const std::string& valore) {
        tab(stop);
        testo(etichetta + "\t" + udm + valore);
        acapo(1);
    }
    void riga_testo(int stop, const std::string& etichetta, const std::string& t) {
        tab(stop);
        testo(etichetta + "\t" + t);
        acapo(1);
    }
    void riga_ferri(const std::string& etichetta, double area, const std::string& ferri) {
        tab(468);
        testo(etichetta + "\t[cm\xC2\xB2] " + F(area, "0.0") + " (" + ferri + ")");
        acapo(1);
    }
    // A stress line: the value, the comparison with its limit, counted and marked when above.
    void tensione(const std::string& etichetta, double valore, const std::string& valore_testo, double limite,
                  const std::string& limite_testo) {
        tab(ps());
        verifica(valore > limite);
        testo(etichetta + "\t" + Ucm2() + valore_testo + segno + limite_testo);
        fine_riga();
        acapo(1);
    }
    void intestazione(const std::string& h) {
        grassetto(true);
        testo("   " + h);
        acapo(1);
    }
    static std::string Dim(double v) { return F(v, "0"); }

    void titolo();
    void dati();
    void membrana_tabella();
    void membrana();
    void colmo();
    void timpano();
    void sezione_timpano(const VerificaVolta& tiro, const VerificaVolta& eserc, bool chiave);
    void catena();
    void pendini();
    void pilastri();
    void appoggi();

    const ContestoRelazioneVolta& c_;
    const DatiVolta& d_;
    const RisultatiVolta& r_;
    FontRelazione font_;
    int num_tabella_ = 0;
};

EsitoRelazione ScrittoreVolta::scrivi() {
    inizio();
    passo(7, [&] { titolo(); });
    passo(8, [&] { dati(); });
    passo(9, [&] { membrana_tabella(); });
    passo(10, [&] {
        grassetto(true);
        testo("DIMENSIONAMENTO E VERIFICA ELEMENTI");
        acapo(3);
    });
    passo(11, [&] { membrana(); });
    passo(12, [&] { colmo(); });
    passo(13, [&] { timpano(); });
    passo(14, [&] { catena(); });
    passo(15, [&] { pendini(); });
    passo(16, [&] { pilastri(); });
    passo(17, [&] { appoggi(); });
    acapo(3);
    return chiusura();
}

void ScrittoreVolta::titolo() {
    tab(40);
    dimensione(12);
    testo("       COPERTURA A FALDE DI PARABOLOIDE IPERBOLICO");
    acapo(2);
    num_tabella_ = 0;
    acapo(1);
    grassetto(true);
    testo(c_.MetodoCalcolo == 1 ? "Metodo di verifica: Stati Limite" : "Metodo di verifica: Tensioni Ammissibili");
    acapo(1);
    acapo(4);
}

void ScrittoreVolta::dati() {
    sinistra();
    grassetto(true);
    testo("DATI GEOMETRICI ED ELASTICI");
    acapo(2);
    // The record keeps the lengths in centimetres: printed as they stand.
    riga(475, "Luce copertura in direzione X", "[cm] ", F(d_.LuceX, "0"));
    riga(475, "Luce copertura in direzione Y", "[cm] ", F(d_.LuceY, "0"));
    riga(475, "Altezza falda", "[cm] ", F(d_.AltezzaFalda, "0"));
    riga(475, "Altezza pilastri", "[cm] ", F(d_.AltezzaPilastri, "0"));
    riga(475, "Copriferro", "[cm] ", F(r_.CopriferroVolta, "0"));
    const int pq = 500 + (cornice.SistemaUniMis == "SI" ? -55 : -45);
    riga(pq, "Carico uniformemente distribuito", Um2(), F(d_.CaricoUniforme, "0"));
    riga(pq, "Pressione cinetica del vento", Um2(), F(d_.PressioneVento, "0"));
    riga(ps(), "Classe del calcestruzzo", Ucm2(), F(d_.Rck, "0"));
    riga(ps(), "Tensione amm. del cls", Ucm2(), F(d_.SigmaCAmm, "0.0"));
    riga(ps(), "Tensione amm. dell'acciaio", Ucm2(), F(d_.SigmaFeAmm, "0"));
    riga(ps(), "Tensione tang. minima da taglio", Ucm2(), F(d_.TauC0, "0.0"));
    riga(ps(), "Tensione tang. massima da taglio", Ucm2(), F(d_.TauC1, "0.0"));
    riga(ps(), "Tensione tang. da taglio e torsione", Ucm2(), F(d_.TauTorsione, "0.0"));
    riga(ps(), "Tensione amm. di aderenza", Ucm2(), F(r_.Catena.TauAderenza, "0.0"));
    riga(ps(), "Tensione amm. ridotta dell'acciaio", Ucm2(), F(r_.Catena.SigmaFeRidotta, "0"));
    riga(ps(), "Tensione amm. del cls a trazione", Ucm2(), F(r_.Catena.SigmaCTrazione, "0.0"));
    riga(510, "Coeff. di omogeneizzazione", "", F(d_.CoeffOmogeneizzazione, "0"));
    acapo(3);
}

void ScrittoreVolta::membrana_tabella() {
    grassetto(true);
    testo("STATO TENSIONALE NELLA MEMBRANA");
    acapo(2);
    acapo(1);
    ++num_tabella_;
    centrato();
    corsivo(true);
    testo("Tab. " + std::to_string(num_tabella_) + " - Stato tensionale nella membrana");
    acapo(1);
    const TableCells T = TabellaMembranaVolta(r_.Membrana, cornice.UMForza);
    ScriviTabellaRTF(font_, box, kRigheTabellaMembrana, 7, T, "L", "L", kLarghezzeTabellaMembrana);
    sinistra();
    acapo(3);
}

void ScrittoreVolta::membrana() {
    const MembranaVolta& m = r_.Membrana;
    intestazione(" MEMBRANA:");
    acapo(1);
    acapo(1);
    // The whole test looks at the thickness in metres: 0.08 m prints "8.0".
    const double s = r_.SpessoreMembrana;
    riga(475, "Spessore membrana", "[cm] ", F(100 * s, s == std::trunc(s) ? "0" : "0.0"));
    riga(pv(), "Sforzo massimo di compressione", Uml(), W(m.SforzoMaxCompressione));
    riga(pv(), "Sforzo massimo di trazione", Uml(), W(m.SforzoMaxTrazione));
    // The buckling checks as the run made them: the largest compression against Ncrit/3, the
    // load against Qlim/3, each failing when above; then its verdict in words.
    const auto instabilita = [&](const std::string& specie, const std::string& valori, const std::string& udm,
                                 const std::string& valore, const std::string& limite, bool fallisce) {
        tab(pv());
        verifica(fallisce);
        testo("Instabilit\xC3\xA0 di " + specie + ": " + valori + "\t" + udm + valore + segno + limite);
        fine_riga();
        acapo(1);
        riga_testo(510, "Verifica instabilit\xC3\xA0 di " + specie, fallisce ? "non soddisfatta" : "soddisfatta");
    };
    instabilita("1\xC2\xAA specie", "Nmax e Ncrit/3", Uml(), W(m.SforzoMaxCompressione), W(r_.CaricoCriticoPrima / 3),
                r_.InstabilitaPrima);
    instabilita("2\xC2\xAA specie", "q e Qlim/3", Um2(), D(d_.CaricoUniforme), W2(r_.CaricoLimiteSeconda / 3),
                r_.InstabilitaSeconda);
    riga_ferri("Armatura principale", m.AreaMembrana, m.ArmaturaMembrana);
    riga_testo(510, "Armatura di ripartizione superiore", m.ReteSuperiore);
    riga_testo(510, "Armatura di ripartizione inferiore", m.ReteInferiore);
    const double sr = r_.Catena.SigmaFeRidotta;
    tensione("Tensione massima nell'acciaio", m.SigmaFMembrana, F(m.SigmaFMembrana, "0.0"), sr, F(sr, "0"));
    tensione("Tensione massima nel cls", m.SigmaCMembrana, F(m.SigmaCMembrana, "0.0"), d_.SigmaCAmm, D(d_.SigmaCAmm));
    acapo(2);
}

void ScrittoreVolta::colmo() {
    const ColmoVolta& k = r_.Colmo;
    const double sc = d_.SigmaCAmm, sf = d_.SigmaFeAmm;
    const std::string lc = D(sc), lf = D(sf);
    const std::string dim = Dim(k.BaseColmo) + "x";
    intestazione(" TRAVE DI COLMO:  (Sezione mezzeria " + dim + Dim(k.AltezzaColmoMezzeria) + ")");
    acapo(1);
    const auto stati = [&](const VerificaVolta& tiro, const VerificaVolta& eserc) {
        riga(pm(), "Momento max al tiro", Um(), W(tiro.Momento));
        riga(pv(), "Sforzo di compressione al tiro", U(), W(tiro.Sforzo));
        tensione("Tensione max nel cls al tiro", tiro.SigmaC, W(tiro.SigmaC), sc, lc);
        tensione("Tensione max nel ferro al tiro", tiro.SigmaF, W(tiro.SigmaF), sf, lf);
        riga(pm(), "Momento max in esercizio", Um(), W(eserc.Momento));
        riga(pv(), "Sforzo di compressione in esercizio", U(), W(eserc.Sforzo));
        tensione("Tensione max nel cls in esercizio", eserc.SigmaC, F(eserc.SigmaC, "0.0"), sc, lc);
        tensione("Tensione max nel ferro in esercizio", eserc.SigmaF, F(eserc.SigmaF, "0.0"), sf, lf);
    };
    const std::string staffe = "Armatura staffe a " + std::to_string(k.BracciStaffeColmo) + " bracci";
    stati(k.MezzeriaTiro, k.MezzeriaEserc);
    riga_ferri("Armatura inferiore", k.AreaColmoInf, k.FerriColmoInf);
    riga_ferri("Armatura superiore", k.AreaColmoSup, k.FerriColmoSup);
    riga_testo(510, "Armatura di parete", k.FerriPareteColmo);
    riga_testo(510, staffe, k.StaffeColmo);
    // The sags are kept in cm: printed in millimetres.
    riga(472, "Abbassamento al tiro", "[mm] ", F(10 * k.AbbassamentoTiro, "0.00"));
    riga(472, "Abbassamento in esercizio", "[mm] ", F(10 * k.AbbassamentoEserc, "0.00"));
    acapo(2);

    intestazione(" TRAVE DI COLMO:  (Sezione L/4 " + dim + Dim(k.AltezzaColmoQuarto) + ")");
    acapo(1);
    stati(k.QuartoTiro, k.QuartoEserc);
    acapo(2);

    intestazione(" TRAVE DI COLMO:  (Sezione estremo " + dim + Dim(k.AltezzaColmoEstremo) + ")");
    acapo(1);
    riga(pv(), "Taglio", U(), W(k.TaglioColmo));
    tensione("Tensione tangenziale max nel cls", k.TauColmo, F(k.TauColmo, "0.0"), d_.TauC1, D(d_.TauC1));
    riga_ferri("Armatura di parete", k.AreaPareteColmo, k.FerriPareteColmo);
    riga_ferri(staffe, k.AreaStaffeColmo, k.StaffeColmo);
    acapo(2);
}

void ScrittoreVolta::sezione_timpano(const VerificaVolta& tiro, const VerificaVolta& eserc, bool chiave) {
    const TimpanoVolta& t = r_.Timpano;
    const double sc = d_.SigmaCAmm, sf = d_.SigmaFeAmm;
    const std::string lc = D(sc), lf = D(sf);
    const auto f1 = [](double v) { return F(v, "0.0"); };
    riga(pm(), "Momento al tiro", Um(), f1(tiro.Momento));
    riga(pv(), "Sforzo di compressione al tiro", U(), f1(std::fabs(tiro.Sforzo)));
    riga(pv(), "Taglio al tiro", U(), f1(tiro.Taglio));
    tensione("Tensione max nel cls al tiro", tiro.SigmaC, f1(tiro.SigmaC), sc, lc);
    tensione("Tensione max nel ferro al tiro", tiro.SigmaF, f1(tiro.SigmaF), sf, lf);
    riga(pm(), "Momento in esercizio", Um(), f1(eserc.Momento));
    riga(pv(), "Sforzo di compressione in esercizio", U(), f1(std::fabs(eserc.Sforzo)));
    riga(pv(), "Taglio in esercizio", U(), f1(eserc.Taglio));
    tensione("Tensione max nel cls in esercizio", eserc.SigmaC, f1(eserc.SigmaC), sc, lc);
    tensione("Tensione max nel ferro in esercizio", eserc.SigmaF, f1(eserc.SigmaF), sf, lf);
    // One shear stress is computed, at the crown: checked there once, the springing refers to it.
    if (chiave)
        tensione("Tensione tangenziale", t.TauTimpano, f1(t.TauTimpano), d_.TauC1, D(d_.TauC1));
    else
        riga_testo(ps(), "Tensione tangenziale", "(v. sezione chiave)");
    const std::string staffe = "Armatura staffe a " + std::to_string(t.BracciStaffeTimpano) + " bracci";
    riga_ferri("Armatura di parete", t.AreaPareteTimpano, t.FerriPareteTimpano);
    riga_ferri(staffe, t.AreaStaffeTimpano, t.StaffeTimpano);
}

void ScrittoreVolta::timpano() {
    const TimpanoVolta& t = r_.Timpano;
    const double sc = d_.SigmaCAmm, sf = d_.SigmaFeAmm;
    const std::string lc = D(sc), lf = D(sf);
    const std::string dim = Dim(t.BaseTimpano) + "x";
    const auto f1 = [](double v) { return F(v, "0.0"); };
    intestazione(" TIMPANO:  (Sezione mezzeria " + dim + Dim(t.AltezzaTimpanoMezzeria) + ")");
    acapo(1);
    riga(pm(), "Momento max al tiro", Um(), f1(t.MezzeriaTiro.Momento));
    riga(pv(), "Sforzo di compressione al tiro", U(), f1(std::fabs(t.MezzeriaTiro.Sforzo)));
    tensione("Tensione max nel cls al tiro", t.MezzeriaTiro.SigmaC, f1(t.MezzeriaTiro.SigmaC), sc, lc);
    tensione("Tensione max nel ferro al tiro", t.MezzeriaTiro.SigmaF, f1(t.MezzeriaTiro.SigmaF), sf, lf);
    riga(pm(), "Momento max in esercizio", Um(), f1(t.MezzeriaEserc.Momento));
    riga(pv(), "Sforzo di compressione in esercizio", U(), f1(std::fabs(t.MezzeriaEserc.Sforzo)));
    tensione("Tensione max nel cls in esercizio", t.MezzeriaEserc.SigmaC, f1(t.MezzeriaEserc.SigmaC), sc, lc);
    tensione("Tensione max nel ferro in esercizio", t.MezzeriaEserc.SigmaF, f1(t.MezzeriaEserc.SigmaF), sf, lf);
    riga_ferri("Armatura inferiore", t.AreaTimpanoInf, t.FerriTimpanoInf);
    riga_ferri("Armatura superiore", t.AreaTimpanoSup, t.FerriTimpanoSup);
    riga_testo(510, "Armatura di parete", t.FerriPareteTimpano);
    riga_testo(510, "Armatura staffe a " + std::to_string(t.BracciStaffeTimpano) + " bracci", t.StaffeTimpano);
    acapo(2);

    intestazione(" TIMPANO:  (Sezione imposta " + dim + Dim(t.AltezzaTimpanoImposta) + ")");
    acapo(1);
    sezione_timpano(t.ImpostaTiro, t.ImpostaEserc, false);
    acapo(2);

    intestazione(" TIMPANO:  (Sezione chiave " + dim + Dim(t.AltezzaTimpanoChiave) + ")");
    acapo(1);
    sezione_timpano(t.ChiaveTiro, t.ChiaveEserc, true);
    acapo(2);
}

void ScrittoreVolta::catena() {
    const CatenaVolta& k = r_.Catena;
    intestazione("CATENA:  (Sezione " + Dim(k.BaseCatena) + "x" + Dim(k.AltezzaCatena) + ")");
    acapo(1);
    riga(pv(), "Sforzo di trazione", U(), F(std::fabs(k.TiroCatena), "0.0"));
    riga_ferri("Armatura longitudinale", k.AreaCatena, k.FerriCatena);
    riga_testo(510, "Armatura staffe a 2 bracci", k.StaffeCatena);
    tensione("Tensione max nel ferro", k.TensioneCatena, F(k.TensioneCatena, "0.0"), k.SigmaFeRidotta,
             F(k.SigmaFeRidotta, "0"));
    acapo(1);
    testo("Verifica a fessurazione:");
    acapo(1);
    riga(472, "Apertura massima delle lesioni", "[mm] ", F(10 * k.AperturaFessure, "0.00"));
    acapo(2);
}

void ScrittoreVolta::pendini() {
    const PendiniVolta& p = r_.Pendini;
    intestazione("PENDINI:  (Sezione " + Dim(p.BasePendino) + "x" + Dim(p.AltezzaPendino) + ")");
    acapo(1);
    riga_testo(510, "Armatura longitudinale", p.FerriPendino);
    riga_testo(510, "Armatura staffe a 2 bracci", p.StaffePendino);
    acapo(2);
}

void ScrittoreVolta::pilastri() {
    const PilastriVolta& p = r_.Pilastri;
    const auto f1 = [](double v) { return F(v, "0.0"); };
    intestazione("PILASTRI:  (Sezione " + Dim(p.LatoPilastro) + "x" + Dim(p.LatoPilastro) + ")");
    acapo(1);
    riga(475, "Luce pilastri", "[cm] ", F(d_.AltezzaPilastri, "0"));
    riga(pv(), "Sforzo Normale", U(), f1(p.SforzoPilastro));
    riga(pm(), "Momento", Um(), f1(p.MomentoPilastro));
    riga(pv(), "Taglio", U(), f1(p.TaglioPilastro));
    riga_testo(510, "Armatura longitudinale", p.FerriPilastro);
    riga_ferri("Armatura staffe a 2 bracci", p.AreaStaffePilastro, p.StaffePilastro);
    tensione("Tensione max nel cls", p.SigmaCPilastro, f1(p.SigmaCPilastro), d_.SigmaCAmm, D(d_.SigmaCAmm));
    tensione("Tensione max nel ferro", p.SigmaFPilastro, f1(p.SigmaFPilastro), d_.SigmaFeAmm, D(d_.SigmaFeAmm));
    tensione("Tensione tangenziale", p.TauPilastro, f1(p.TauPilastro), d_.TauC1, D(d_.TauC1));
    acapo(2);
}

void ScrittoreVolta::appoggi() {
    const PilastriVolta& p = r_.Pilastri;
    grassetto(true);
    testo("   APPOGGI:");
    acapo(1);
    testo("Dimensionamento lastra di piombo: ");
    acapo(1);
    riga(ps(), "Tensione di plasticizzazione del Pb", Ucm2(), F(p.TensionePiombo, "0"));
    riga(pv(), "Sforzo Normale", U(), F(p.SforzoPilastro, "0"));
    riga(475, "Dimensioni lastra", "[cm] ", F(p.LatoLastraPiombo, "0") + "x" + F(p.LatoLastraPiombo, "0"));
}

}  // namespace

TableCells TabellaMembranaVolta(const MembranaVolta& m, const std::string& UMForza) {
    TableCells T(7, kRigheTabellaMembrana);
    T(1, 1) = "{\\f1\\fs17 X}9";
    T(2, 1) = "{\\f1\\fs17 Y}9";
    T(3, 1) = "{\\f1\\fs17 N\\fs12\\dn5 xx}9";
    T(4, 1) = "{\\f1\\fs17 N\\fs12\\dn5 yy}9";
    T(5, 1) = "{\\f2\\fs20 a}11";
    T(6, 1) = "{\\f2\\fs20 b}11";
    T(7, 1) = "{\\f2\\fs20 c}11";
    T(1, 2) = T(2, 2) = "{\\f1\\fs17 [m]}8";
    T(3, 2) = T(4, 2) = "{\\f1\\fs17 " + rtf_escape(UMForza) + "/m]}8";
    T(5, 2) = T(6, 2) = T(7, 2) = "{\\f1\\fs17 [\xC2\xB0]}10";
    // A band: one empty cell across the table.
    T(7, 3) = "\r";
    int riga = 4;
    for (std::size_t i = 0; i < m.Griglia.size(); ++i) {
        for (const PuntoMembrana& p : m.Griglia[i]) {
            T(1, riga) = CellaValore(rt::format_number(p.X, "0.00"), 10);
            T(2, riga) = CellaValore(rt::format_number(p.Y, "0.00"), 10);
            T(3, riga) = CellaValore(rt::format_number(p.SforzoPrincipale1, " 0.00;-0.00"), 12);
            T(4, riga) = CellaValore(rt::format_number(p.SforzoPrincipale2, " 0.00;-0.00"), 12);
            T(5, riga) = CellaValore(rt::format_number(p.AngoloPrimaDirezione * kGradi, " 0.0000;-0.0000"), 12);
            T(6, riga) = CellaValore(rt::format_number(p.AngoloBeta * kGradi, " 0.0000;-0.0000"), 12);
            T(7, riga) = CellaValore(rt::format_number(p.Gamma0 * kGradi, " 0.0000;-0.0000"), 12);
            ++riga;
        }
        if (i + 1 < m.Griglia.size()) T(7, riga++) = "\r";
    }
    return T;
}

EsitoRelazione CreaFileRTF_TA(platform::RichTextBox& box, const ContestoRelazioneVolta& c, const RisultatiVolta& r) {
    if (!r.Riuscito || !c.Dati) {
        EsitoRelazione e;
        e.Messaggi.push_back("Relazione non scritta: il calcolo della volta non \xC3\xA8 stato eseguito.");
        return e;
    }
    ScrittoreVolta w(box, c, r);
    return w.scrivi();
}

}  // namespace dunor
