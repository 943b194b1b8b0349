// The allowable-stress body of the continuous beam's calculation report.
#include <cmath>

#include "common/util/vettori.h"
#include "modules/continuous_beam/report/trave_con_relazione.h"
#include "modules/continuous_beam/report/trave_con_relazione_interno.h"
#include "runtime/format.h"
#include "runtime/numbers.h"

namespace dunor {

using relazione::Scrittore;

EsitoRelazione CreaFileRTF_TA(platform::RichTextBox& box, const ContestoRelazione& c) {
    Scrittore w(box, c, "02-CFR.T ");
    const RisultatiTrave& r = *c.Risultati;
    const TraveCalcolo& t = r.Trave;
    const MaterialiCalcolo& m = c.MaterialiProgetto;
    const int n = r.n;
    w.inizio();
    w.titolo_modulo(true);
    // Support names whole: a number as a whole number, a text unchanged.
    auto nome = [&](int s) {
        const auto& v = t.NomeAppoggio;
        const std::string nm = s >= 0 && static_cast<std::size_t>(s) < v.size() ? v[static_cast<std::size_t>(s)] : "";
        return rt::format_text(nm, "0");
    };

    w.passo(11, [&] {
        w.grassetto(true);
        w.testo("Metodo di calcolo e verifica:");
        w.acapo(2);
        w.testo("Tensioni Ammissibili.");
        w.acapo(2);
    });
    w.schema_statico();
    w.passo(13, [&] {
        w.figura("_CdC.bmp");
        w.acapo(3);
    });
    w.passo(14, [&] {
        w.dimensione(11);
        w.testo("1.  DATI GEOMETRICI ED ELASTICI");
        w.acapo(2);
        w.tab(481);
        w.testo("Campate\t[n.] " + w.F(n, "0") + "\r\n");
        w.tab(475);
        w.testo("Copriferro\t[cm] " + w.D(m.Copriferro) + "\r\n");
        w.tab(510);
        w.testo("Coeff. di omogeneizzazione\t" + w.D(m.CoeffOmog) + "\r\n\r\n");
        w.testo("Classe del calcestruzzo\t" + m.ClasseCls + "\r\n");
        w.tab(500 + w.TS());
        w.testo("Resistenza caratteristica cubica\t" + w.Ucm2() + w.D(m.Rck) + "\r\n");
        w.testo("Tensione ammissibile del cls\t" + w.Ucm2() + w.D(m.SigmaCAmm) + "\r\n\r\n");
        w.tab(510);
        w.testo("Tipo di acciaio\t" + m.TipoAcciaio + "\r\n");
        w.tab(500 + w.TS());
        w.testo("Tensione ammissibile dell'acciaio\t" + w.Ucm2() + w.D(m.SigmaFeAmm) + "\r\n");
        w.testo("Tensione tang. minima da taglio\t" + w.Ucm2() + w.D(m.TauC0) + "\r\n");
        w.testo("Tensione tang. massima da taglio\t" + w.Ucm2() + w.D(m.TauC1) + "\r\n");
        w.testo("Tensione tang. da taglio e torsione\t" + w.Ucm2() + w.D(m.TauTorsione) + "\r\n");
        w.acapo(3);
    });
    w.passo(15, [&] {
        w.grassetto(true);
        w.testo("   GEOMETRIA SEZIONI\r\n");
        w.tabelle.TabellaGeometria();
        w.acapo(3);
        w.grassetto(true);
        w.testo("   CARICHI PERMANENTI E ACCIDENTALI\r\n");
        w.tabelle_carichi('t', w.presenti.distribuiti);
        w.acapo(4);
    });
    w.passo(16, [&] {
        w.dimensione(11);
        w.testo("2.  CARATTERISTICHE DELLE SOLLECITAZIONI\r\n");
        w.tabelle.TabellaSollecitazioni(r.Parametri.AnalisiTutteCdC);
        w.acapo(2);
        w.diagrammi();
        w.acapo(4);
        w.sinistra();
    });
    w.passo(17, [&] {
        const int sm = r.CampataMomentoMax, am = r.AppoggioMomentoMax;
        w.dimensione(11);
        w.grassetto(false);
        w.testo("3.  MASSIME SOLLECITAZIONI E ARMATURE");
        w.acapo(3);
        w.tab(500 + w.TM());
        w.testo("Momento massimo positivo (campata " + w.F(sm, "0") + ")\t" + w.Um() +
                w.F(r.MomentoMaxCampate, "0.0") + "\r\n\r\n");
        w.testo("Momento massimo negativo (appoggio " + nome(am) + ")\t" + w.Um() + w.F(-r.MomentoMaxAppoggi, "0.0") +
                "\r\n\r\n");
        w.tab(500 + w.TV());
        w.testo("Taglio massimo (appoggio " + nome(r.AppoggioTaglioMax) + ")\t" + w.U() + w.F(r.TaglioMax, "0.0") +
                "\r\n\r\n");
        w.tab(472);
        w.testo("Abbassamento massimo (campata " + w.F(r.CampataFrecciaMax, "0") + ")\t[mm] " +
                w.F(r.FrecciaMax, "0.00") + "\r\n\r\n");
        w.tab(468);
        w.testo("Armatura massima inferiore (campata " + w.F(sm, "0") + ")\t[cm\xC2\xB2] " +
                w.F(r.ArmNecCampataMax, "0.0") + "\r\n\r\n");
        w.testo("Armatura massima superiore (appoggio " + nome(am) + ")\t[cm\xC2\xB2] " +
                w.F(r.ArmNecAppoggioMax, "0.0") + "\r\n\r\n");
        if (r.AreaParetiMax == 0)
            w.testo("Armatura massima ferri di parete\t[cm\xC2\xB2] " + w.F(r.AreaParetiMax, "0.0") + "\r\n\r\n");
        else
            w.testo("Armatura massima ferri di parete (appoggio " + nome(r.AppoggioParetiMax) + ")\t[cm\xC2\xB2] " +
                    w.F(r.AreaParetiMax, "0.0") + "\r\n\r\n");
        const int s = r.CampataPassoMin;
        const std::string staffe = w.staffe_sezione(s, s == r.AppoggioTaglioMax, nullptr, nullptr);
        w.tab(510);
        w.testo("Diametro e passo minimo staffe (campata " + w.F(s, "0") + ")\t" + staffe + " cm\r\n\r\n");
        w.tab(500 + w.TS());
        w.verifica(r.SigmaCAppoggio > m.SigmaCAmm);
        w.testo("Tensione massima nel cls (appoggio " + nome(am) + ")\t" + w.Ucm2() + w.F(r.SigmaCAppoggio, "0.0") +
                "\r\n\r\n");
        w.fine_riga();
        w.verifica(r.SigmaFeAppoggio > m.SigmaFeAmm);
        w.testo("Tensione massima nel ferro (appoggio " + nome(am) + ")\t" + w.Ucm2() +
                w.F(r.SigmaFeAppoggio, "0.0") + "\r\n\r\n");
        w.fine_riga();
        w.verifica(r.SigmaCCampata > m.SigmaCAmm);
        w.testo("Tensione massima nel cls (campata " + w.F(sm, "0") + ")\t" + w.Ucm2() + w.F(r.SigmaCCampata, "0.0") +
                "\r\n\r\n");
        w.fine_riga();
        w.verifica(r.SigmaFeCampata > m.SigmaFeAmm);
        w.testo("Tensione massima nel ferro (campata " + w.F(sm, "0") + ")\t" + w.Ucm2() +
                w.F(r.SigmaFeCampata, "0.0") + "\r\n");
        w.fine_riga();
    });
    w.passo(18, [&] {
        w.acapo(3);
        w.tabelle.TabellaArmature();
        w.acapo(2);
    });
    w.passo(19, [&] {
        w.acapo(2);
        w.dimensione(11);
        w.testo("4.  COMPUTO MATERIALI");
        w.acapo(2);
        w.tabelle.TabellaListaFerri();
        w.acapo(3);
        w.quantita(m.TipoAcciaio, m.ClasseCls);
        w.acapo(3);
    });
    return w.chiusura();
}

}  // namespace dunor
