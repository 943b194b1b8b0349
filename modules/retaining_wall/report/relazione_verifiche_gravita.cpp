// The section checks of gravity walls in the limit-state report.
#include "modules/retaining_wall/report/relazione_verifiche_gravita.h"

#include "common/util/vettori.h"
#include "modules/retaining_wall/report/relazione_sl1.h"
#include "runtime/format.h"

namespace dunor {

using namespace cella_muro;

TableCells TabellaVerificheGravita(ScrittoreRelazioneMuro& w) {
    const RisultatiMuro& r = w.r;
    const Unita un = UnitaMuro(w.cornice);
    // One decimal in this table under "SI".
    const char* fmt = un.si ? "0.0" : "0";
    TableCells T(9, 5);
    const char* testa[9] = {"{\\f1\\fs17 Sezione (b\xC3\x97h)}9",
                            "{\\f1\\fs17 M\\dn5\\fs14 d}5",
                            "{\\f1\\fs17 N\\dn5\\fs14 d}5",
                            "{\\f1\\fs17 V\\dn5\\fs14 d}5",
                            "{\\f1\\fs17 ecc.}4",
                            "{\\f1\\fs17 % compr.}1",
                            "{\\f2\\fs20 s\\f1\\dn5\\fs14 max}4",
                            "{\\f2\\fs20 t\\f1\\dn5\\fs14 max}4",
                            "{\\f2\\fs20 h}6"};
    for (int i = 0; i < 9; ++i) T(i + 1, 1) = testa[i];
    T(1, 2) = "{\\f1\\fs16 [cm\xC3\x97" "cm]}15";
    T(2, 2) = "{\\f1\\fs16 " + un.forza + "\xC2\xB7m]}2";
    T(3, 2) = "{\\f1\\fs16 " + un.forza + "]}4";
    T(4, 2) = T(3, 2);
    T(5, 2) = "{\\f1\\fs16 [cm]}4";
    T(6, 2) = "{\\f1\\fs16 [%]}5";
    T(7, 2) = "{\\f1\\fs16 " + un.pressione + "/cm\xC2\xB2]}1";
    T(8, 2) = T(7, 2);
    T(9, 2) = "{\\f1\\fs16 [-]}5";
    const int ns = r.NumSezioniParamento;
    const int s3 = static_cast<int>(ArrotondaEccesso(ns / 3.0)), s2 = static_cast<int>(ArrotondaEccesso(2.0 * ns / 3));
    const std::string h = "\xC2\xB7H (100\xC3\x97";
    T(1, 3) = "{\\f1\\fs16 Sezione a 1/3" + h + rt::format_number(r.SpessoriParamento[3], "0") + ")}2";
    T(1, 4) = "{\\f1\\fs16 Sezione a 2/3" + h + rt::format_number(r.SpessoriParamento[2], "0") + ")}2";
    T(1, 5) = "{\\f1\\fs16 Sezione al piede (100\xC3\x97" + ValoreDigitato(w.d.SpessorePiede, "0") + ")}2";
    const double M[3] = {Voce(r.MomentiParamento, s3, "MomentiParamento"), Voce(r.MomentiParamento, s2, "MomentiParamento"),
                         r.MomentoPiede};
    const double N[3] = {Voce(r.NormaliParamento, s3, "NormaliParamento"), Voce(r.NormaliParamento, s2, "NormaliParamento"),
                         r.NormalePiede};
    const double V[3] = {Voce(r.TagliParamento, s3, "TagliParamento"), Voce(r.TagliParamento, s2, "TagliParamento"),
                         r.TaglioPiede};
    const int livello[3] = {3, 2, 1};
    for (int i = 0; i < 3; ++i) {
        const int row = 3 + i;
        const std::size_t l = static_cast<std::size_t>(livello[i]);
        auto cella = [&](const std::string& v, int k) { return Valore(v, k, 1, 4); };
        T(2, row) = cella(rt::format_number(M[i] / un.u, fmt), 5);
        T(3, row) = cella(rt::format_number(N[i] / un.u, fmt), 5);
        T(4, row) = cella(rt::format_number(V[i] / un.u, fmt), 5);
        T(5, row) = cella(rt::format_number(r.EccentricitaParamento.at(l), "0.00"), 5);
        T(6, row) = cella(rt::format_number(r.CompressioneParamento.at(l), "0.00"), 6);
        // A stress equal to its limit and a factor of exactly 1 hold.
        const double smax = r.TensioneMaxParamento.at(l), tmax = r.TensioneTangParamento.at(l);
        const double eta = r.CoeffSchiacciamentoParamento.at(l);
        T(7, row) = Esito(w, smax > r.TensioneLimiteCls, rt::format_number(smax, "0.00"), 5, 1, 4);
        T(8, row) = Esito(w, tmax > r.TensioneTangLimite, rt::format_number(tmax, "0.00"), 5, 1, 4);
        T(9, row) = Esito(w, eta < 1, rt::format_number(eta, "0.00"), 5, 1, 4);
    }
    return T;
}

void VerificheSezioniGravita(ScrittoreRelazioneMuro& w) {
    const TableCells t = TabellaVerificheGravita(w);
    w.box.SetSelFontName("Verdana");
    w.didascalia(" - Verifiche delle Sezioni (condizioni pi\xC3\xB9 gravose)");
    w.tabella(t, "2600;900;900;900;900;1020;900;900;900");
    w.sinistra();
    w.corsivo(false);
    w.grassetto(false);
    w.dimensione(9);
    w.acapo(1);
    w.testo("con:");
    w.acapo(1);
    w.tabs_cm({1, 3.2});
    auto voce = [&](const char* s, const char* pedice, const char* testo) {
        w.testo(std::string("\t") + s);
        if (pedice) w.pedice(pedice);
        w.testo(std::string("\t") + testo);
        w.acapo(1);
    };
    auto greca = [&](const char* s, const char* pedice, const char* testo) {
        w.testo("\t");
        w.dimensione(11);
        w.simbolo(s);
        w.dimensione(9);
        if (pedice) w.pedice(pedice);
        w.testo(std::string("\t") + testo);
        w.acapo(1);
    };
    voce("M", "d", "momento di calcolo");
    voce("N", "d", "sforzo normale di calcolo");
    voce("V", "d", "sforzo di taglio di calcolo");
    voce("ecc.", nullptr, "eccentricit\xC3\xA0 dello sforzo normale");
    voce("% compr.", nullptr, "percentuale di compressione");
    // The limits the two stresses are checked against, which the table's red refers to.
    const Unita un = UnitaMuro(w.cornice);
    const auto limite = [&](double v) {
        return " (limite " + rt::format_number(v, "0.00") + " " + un.pressione + "/cm\xC2\xB2])";
    };
    greca("s", "max", ("tensione principale massima" + limite(w.r.TensioneLimiteCls)).c_str());
    greca("t", "max", ("tensione tangenziale massima" + limite(w.r.TensioneTangLimite)).c_str());
    greca("h", nullptr, "coefficiente di sicurezza allo schiacciamento");
}

}  // namespace dunor
