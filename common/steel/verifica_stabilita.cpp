#include "common/steel/verifica_stabilita.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "runtime/format.h"

namespace dunor::acciaio {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kInf = std::numeric_limits<double>::infinity();

bool inizia_con(const std::string& s, const char* prefisso) { return s.rfind(prefisso, 0) == 0; }

// Euler load of a length L over the second moment I.
double carico_euleriano(double E, double I, double L) { return kPi * kPi * E * I / (L * L); }

}  // namespace

std::string MessaggioSnellezza(double snellezza) {
    return "Snellezza = " + rt::format_number(snellezza, "0") +
           " > 200\nPer membrature principali il limite è 200\nPer membrature secondarie il limite è 250";
}

double FattoreRiduzione(double lambda_rel, double alfa) {
    const double phi = 0.5 * (1 + alfa * (lambda_rel - 0.2) + lambda_rel * lambda_rel);
    const double chi = 1 / (phi + std::sqrt(phi * phi - lambda_rel * lambda_rel));
    return std::min(chi, 1.0);
}

double MomentoEquivalente(bool lineare, double Msx, double Mdx, double M, double MR) {
    if (lineare) {
        // Ma is the end moment of larger magnitude; a diagram turned upside down has the same
        // equivalent moment.
        double Ma = Msx, Mb = Mdx;
        if (std::abs(Mb) > std::abs(Ma)) std::swap(Ma, Mb);
        if (Ma < 0) Ma = -Ma, Mb = -Mb;
        const double Meq = std::max(0.6 * Ma - 0.4 * Mb, 0.4 * Ma);
        return MR > 0 ? M * Meq / MR : 0;
    }
    double Meq = 1.3 * (0.25 * Msx + 0.25 * Mdx + 0.5 * M);
    Meq = std::min(Meq, M);
    return std::max(Meq, 0.75 * M);
}

namespace {

// The section in the axes of the check. An I or H is checked in its own axes: y its strong
// axis, z its weak one. Turned on its side (the horizontal axis the weak one), the moment, the
// buckling length, the second moments and the effective section about the horizontal axis are
// those of z, and those about the vertical axis those of y; so each axis keeps its own buckling
// curve, and a profile turned with its actions and lengths gives the results of the upright one.
struct AssiVerifica {
    double My = 0, Mz = 0;
    double Iy0 = 0, Iz0 = 0;
    double WeffY = 0, WeffZ = 0, InerziaEffY = 0, InerziaEffZ = 0;
    double SpostamentoY = 0, SpostamentoZ = 0;
    double Ly = 0, Lz = 0;
};

AssiVerifica OrientaAssi(const DatiVerStabilita& d, bool doppio_t) {
    const bool ruotato = doppio_t && d.InerziaXi <= d.InerziaEta;
    AssiVerifica a;
    a.My = 100 * std::abs(ruotato ? d.MomentoY : d.MomentoX);
    a.Mz = 100 * std::abs(ruotato ? d.MomentoX : d.MomentoY);
    a.Iy0 = ruotato ? d.InerziaEta : d.InerziaXi;
    a.Iz0 = ruotato ? d.InerziaXi : d.InerziaEta;
    a.WeffY = ruotato ? d.WeffZ : d.WeffY;
    a.WeffZ = ruotato ? d.WeffY : d.WeffZ;
    a.InerziaEffY = ruotato ? d.InerziaEffZ : d.InerziaEffY;
    a.InerziaEffZ = ruotato ? d.InerziaEffY : d.InerziaEffZ;
    a.SpostamentoY = ruotato ? d.SpostamentoAsseZ : d.SpostamentoAsseY;
    a.SpostamentoZ = ruotato ? d.SpostamentoAsseY : d.SpostamentoAsseZ;
    a.Ly = ruotato ? d.Loz : d.Loy;
    a.Lz = ruotato ? d.Loy : d.Loz;
    return a;
}

RisultatiClasseSez ClassificaSezione(const DatiVerStabilita& d) {
    DatiClasseSez dc;
    dc.TipoSezione = d.TipoSezione;
    dc.Profilato = d.Profilato;
    dc.Fyk = d.Fyk;
    dc.SforzoNormale = d.SforzoNormale;
    return ClasseSez(dc);
}

RisultatiCostantiSez CalcolaCostanti(const DatiVerStabilita& d, const RisultatiClasseSez& cl, const AssiVerifica& a) {
    DatiCostantiSez dk;
    dk.TipoSezione = d.TipoSezione;
    dk.Profilato = cl.Profilato;
    dk.Fyk = d.Fyk;
    dk.InerziaXi = d.InerziaXi;
    dk.InerziaEta = d.InerziaEta;
    dk.InerziaXOrig = d.InerziaXOrig;
    dk.InerziaYOrig = d.InerziaYOrig;
    dk.SezioneSimmetrica = d.SezioneSimmetrica;
    dk.XBaricentro = d.XBaricentro;
    dk.YBaricentro = d.YBaricentro;
    dk.XPoligono = d.XPoligono;
    dk.YPoligono = d.YPoligono;
    dk.XLineaMedia = d.XLineaMedia;
    dk.YLineaMedia = d.YLineaMedia;
    dk.MomentoTorcente = d.MomentoTorcente;
    dk.ClasseSezM = cl.ClasseSezM;
    dk.WeffY = a.WeffY;
    return CostantiSezione(dk);
}

RisultatiResistenze CalcolaResistenze(const DatiVerStabilita& d, const AssiVerifica& a, const RisultatiClasseSez& cl,
                                      const RisultatiCostantiSez& k) {
    DatiResistenze dr;
    dr.SforzoNormaleEd = d.SforzoNormale;
    dr.MomentoYEd = a.My;
    dr.MomentoZEd = a.Mz;
    dr.Taglio = d.Taglio;
    dr.MomentoTorcente = d.MomentoTorcente;
    dr.Fyk = d.Fyk;
    dr.Ftk = d.Ftk;
    dr.Epsilon = cl.Epsilon;
    dr.Area = d.Area;
    dr.Profilato = k.Profilato;
    dr.InerziaXi = d.InerziaXi;
    dr.GammaM0 = d.GammaM0;
    dr.GammaM1 = d.GammaM1;
    dr.GammaM2 = d.GammaM2;
    dr.EAcciaio = d.EAcciaio;
    dr.NuAcciaio = d.NuAcciaio;
    dr.ClasseSezN = cl.ClasseSezN;
    dr.ClasseSezM = cl.ClasseSezM;
    dr.ClasseSezMN = cl.ClasseSezMN;
    dr.AreaEffN = d.AreaEffN;
    dr.WeffY = a.WeffY;
    dr.WeffZ = a.WeffZ;
    dr.SpostamentoAsseY = a.SpostamentoY;
    dr.SpostamentoAsseZ = a.SpostamentoZ;
    dr.WelY = k.WelY;
    dr.WelZ = k.WelZ;
    dr.ModuloResistenteY = k.ModuloResistenteY;
    dr.AreaTaglio = k.AreaTaglio;
    dr.TauTorsioneMax = k.TauTorsioneMax;
    dr.PresenzaFori = d.PresenzaFori;
    dr.NumFori = d.NumFori;
    dr.DiametroFori = d.DiametroFori;
    dr.DoppioProfilo = d.DoppioProfilo;
    dr.MontantiAppoggio = d.MontantiAppoggio;
    dr.IrrigiditoriLong = d.IrrigiditoriLong;
    dr.PiuDiDueIrrigLong = d.PiuDiDueIrrigLong;
    dr.DistTraIrrig = d.DistTraIrrig;
    dr.SpessIrrigTrasv = d.SpessIrrigTrasv;
    dr.MInerziaIrrig = d.MInerziaIrrig;
    dr.LuceTrave = d.LuceTrave;
    dr.DistMontanti = d.DistMontanti;
    return ResistenzeSezione(dr);
}

// The resisting moduli by the class of the section (the effective ones for class 4).
void AssegnaModuli(RisultatiVerStabilita& r, const AssiVerifica& a, bool efficace) {
    const int classe = r.Classe.ClasseSezione;
    const RisultatiCostantiSez& k = r.Costanti;
    r.ModuloResistenteY = efficace ? a.WeffY : classe == 3 ? k.WelY : k.Profilato.ModuloPlasticoY;
    r.ModuloResistenteZ = efficace ? a.WeffZ : classe == 3 ? k.WelZ : k.Profilato.ModuloPlasticoZ;
}

void VerificaInstabilitaFlessionale(const DatiVerStabilita& d, const AssiVerifica& a, RisultatiVerStabilita& r) {
    const double fy = d.Fyk, E = d.EAcciaio;
    const bool eff = r.Classe.ClasseSezN == 4;
    const double A1 = eff ? d.AreaEffN : d.Area;
    const double Iy = eff ? a.InerziaEffY : a.Iy0;
    const double Iz = eff ? a.InerziaEffZ : a.Iz0;
    r.NcrYFless = r.NcrY = carico_euleriano(E, Iy, r.Loy);
    r.NcrZFless = r.NcrZ = carico_euleriano(E, Iz, r.Loz);
    r.LambdaRelY = std::sqrt(fy * A1 / r.NcrYFless);
    r.LambdaRelZ = std::sqrt(fy * A1 / r.NcrZFless);
    r.ChiY = FattoreRiduzione(r.LambdaRelY, r.Costanti.AlfaY);
    r.ChiZ = FattoreRiduzione(r.LambdaRelZ, r.Costanti.AlfaZ);
    r.ChiMin = std::min(r.ChiY, r.ChiZ);
    r.NbRd = r.ChiMin * fy * A1 / d.GammaM1;
    r.LambdaY = r.Loy / std::sqrt(Iy / A1);
    r.LambdaZ = r.Loz / std::sqrt(Iz / A1);
    if (r.LambdaY > 200 || r.LambdaZ > 200) {
        r.Snellezza = std::max(r.LambdaY, r.LambdaZ);
        r.AvvisoSnellezza = true;
        r.MessaggioSnellezza = MessaggioSnellezza(r.Snellezza);
        r.Avvisi.push_back(r.MessaggioSnellezza);
    }
}

// Lateral-torsional buckling under uniform moment, the unbraced length being Loy. The lateral
// bending stiffness is the section's weaker one, whichever way the profile lies.
void VerificaSvergolamento(const DatiVerStabilita& d, const AssiVerifica& a, RisultatiVerStabilita& r) {
    const RisultatiClasseSez& cl = r.Classe;
    const RisultatiCostantiSez& k = r.Costanti;
    const double fy = d.Fyk, E = d.EAcciaio, G = d.GAcciaio, Loy = r.Loy;
    const double W = cl.ClasseSezM == 4 ? a.WeffY : cl.ClasseSezM == 3 ? k.WelY : k.Profilato.ModuloPlasticoY;
    r.ModuloResistenteY = W;
    const double It = k.InerziaTorsionale, Iw = k.Ingobbamento;
    const double Ideb = std::min(d.InerziaXi, d.InerziaEta);
    r.Mcr = (kPi / Loy) * std::sqrt(E * Ideb * G * It) * std::sqrt(1 + kPi * kPi * E * Iw / (Loy * Loy * G * It));
    const double l = std::sqrt(fy * W / r.Mcr);
    r.LambdaRelLT = l;
    const double phi = 0.5 * (1 + k.AlfaLT * (l - k.LambdaLT0) + k.BetaLT * l * l);
    const double f = std::min(1.0, 1 - 0.5 * (1 - d.FattoreKc) * (1 - 2 * (l - 0.8) * (l - 0.8)));
    r.FattoreF = f;
    double chi = (1 / f) / (phi + std::sqrt(phi * phi - k.BetaLT * l * l));
    chi = std::min(chi, 1.0);
    chi = std::min(chi, 1 / (f * l * l));
    r.ChiLT = chi;
    r.MbRd = chi * W * fy / d.GammaM1;
}

// Interaction data by the class of the section.
void DatiInterazione(const DatiVerStabilita& d, const AssiVerifica& a, RisultatiVerStabilita& r, bool efficace) {
    AssegnaModuli(r, a, efficace);
    const double Iy = efficace ? a.InerziaEffY : a.Iy0;
    const double Iz = efficace ? a.InerziaEffZ : a.Iz0;
    const double A1 = efficace ? d.AreaEffN : d.Area;
    const double fy = d.Fyk, E = d.EAcciaio;
    // A length not given (one the actions do not need) has no Euler load.
    r.NcrY = r.Loy > 0 ? carico_euleriano(E, Iy, r.Loy) : 0;
    r.NcrZ = r.Loz > 0 ? carico_euleriano(E, Iz, r.Loz) : 0;
    r.LambdaRelYInt = r.NcrY > 0 ? std::sqrt(fy * A1 / r.NcrY) : 0;
    r.LambdaRelZInt = r.NcrZ > 0 ? std::sqrt(fy * A1 / r.NcrZ) : 0;
}

// Moment term amplified by 1 / (1 − N/Ncr): past the Euler load the member has no stiffness
// left and the term is unbounded.
double TermineAmplificato(const DatiVerStabilita& d, RisultatiVerStabilita& r, double M, double W, double Ncr) {
    if (M == 0) return 0.0;
    const double amp = 1 - d.SforzoNormale / Ncr;
    if (!(W > 0)) {
        r.ResistenzaNulla = true;
        return kInf;
    }
    if (!(amp > 0)) {
        r.SuperaCaricoCritico = true;
        return kInf;
    }
    return d.GammaM1 * M / (W * d.Fyk * amp);
}

// A moment over a resistance that came out zero: unbounded, the check fails.
double Termine(RisultatiVerStabilita& r, double M, double resistenza) {
    if (M == 0) return 0.0;
    if (resistenza > 0) return M / resistenza;
    r.ResistenzaNulla = true;
    return kInf;
}

// Bending with compression by "Metodo A", the moduli being those of the interaction data.
void VerificaMetodoA(const DatiVerStabilita& d, const AssiVerifica& a, RisultatiVerStabilita& r) {
    const double N = d.SforzoNormale, My = a.My, Mz = a.Mz;
    const double Wy = r.ModuloResistenteY, Wz = r.ModuloResistenteZ;
    r.VerificaStabilitaEseguita = true;
    const double chi_lt = inizia_con(d.TipoSezione, "Lamiera") || r.ChiLT == 0 ? 1.0 : r.ChiLT;
    const double MR = d.MomentoRisultante > 0 ? d.MomentoRisultante : std::hypot(My, Mz);
    const bool lineare = d.IndiceCoeffKc == 2;
    r.MomentoEqY = MomentoEquivalente(lineare, 100 * d.Msx, 100 * d.Mdx, My, MR);
    r.MomentoEqZ = MomentoEquivalente(lineare, 100 * d.Msx, 100 * d.Mdx, Mz, MR);
    r.MyeqEd = r.MomentoEqY / 100;
    r.MzeqEd = r.MomentoEqZ / 100;
    r.TermineNStab = d.GammaM1 * N / (d.Area * d.Fyk * r.ChiMin);
    r.TermineMyStab = TermineAmplificato(d, r, r.MomentoEqY, Wy, r.NcrY);
    r.TermineMzStab = TermineAmplificato(d, r, r.MomentoEqZ, Wz, r.NcrZ);
    r.TermineMyLTStab = TermineAmplificato(d, r, r.MomentoEqY, chi_lt * Wy, r.NcrY);
    r.SommaPressoFlessione = r.TermineNStab + r.TermineMyStab + r.TermineMzStab;
    r.SommaFlessoTorsionaleA = r.TermineNStab + r.TermineMyLTStab + r.TermineMzStab;
}

// Bending with compression by "Metodo B", the moduli being those of the interaction data.
void VerificaMetodoB(const DatiVerStabilita& d, const AssiVerifica& a, RisultatiVerStabilita& r) {
    const double N = d.SforzoNormale, My = a.My, Mz = a.Mz, fy = d.Fyk, g1 = d.GammaM1;
    const double Wy = r.ModuloResistenteY, Wz = r.ModuloResistenteZ;
    const int classe = r.Classe.ClasseSezione;
    r.VerificaStabilitaEseguita = true;
    // The equivalent uniform moment factors: not below 0.4. The lateral-torsional one is
    // the factor of the moment about the strong axis, y, however the profile lies.
    const double amy = std::max(d.AlfaMy, 0.4), amz = std::max(d.AlfaMz, 0.4);
    const double amlt = amy;
    r.AlfaMLT = amlt;
    const double A2 = classe == 4 ? d.AreaEffN : d.Area;
    const double ly = r.LambdaRelYInt, lz = r.LambdaRelZInt;
    const double ny = g1 * N / (r.ChiY * A2 * fy), nz = g1 * N / (r.ChiZ * A2 * fy);
    double kyy, kzz, kyz, kzy;
    const bool elastica = classe >= 3;
    if (elastica) {
        kyy = std::min(amy * (1 + 0.6 * ly * ny), amy * (1 + 0.6 * ny));
        kzz = std::min(amz * (1 + 0.6 * lz * nz), amz * (1 + 0.6 * nz));
        kyz = kzz;
    } else {
        kyy = std::min(amy * (1 + (ly - 0.2) * ny), amy * (1 + 0.8 * ny));
        kzz = r.ProfiloChiuso ? std::min(amz * (1 + (lz - 0.2) * nz), amz * (1 + 0.8 * nz))
                              : std::min(amz * (1 + (2 * lz - 0.6) * nz), amz * (1 + 1.4 * nz));
        kyz = 0.6 * kzz;
    }
    if (r.ProfiloChiuso) {
        kzy = (elastica ? 0.8 : 0.6) * kyy;
    } else if (elastica) {
        kzy = std::max(1 - 0.05 * lz * nz / (amlt - 0.25), 1 - 0.05 * nz / (amlt - 0.25));
    } else if (lz >= 0.4) {
        kzy = std::max(1 - 0.1 * lz * nz / (amlt - 0.25), 1 - 0.1 * nz / (amlt - 0.25));
    } else {
        kzy = std::min(0.6 + lz, 1 - 0.1 * lz * nz / (amlt - 0.25));
    }
    r.Kyy = kyy, r.Kzz = kzz, r.Kyz = kyz, r.Kzy = kzy;
    // The moment of the shift of the effective centroid adds to the typed one whichever side
    // the centroid moves to.
    double My1 = My, Mz1 = Mz;
    if (classe == 4) {
        My1 = My + N * std::abs(a.SpostamentoY);
        Mz1 = Mz + N * std::abs(a.SpostamentoZ);
    }
    const double chi_lt = r.ChiLT > 0 ? r.ChiLT : 1.0;
    r.TermineNB1 = ny;
    r.TermineMyB1 = Termine(r, kyy * My1 * g1, chi_lt * Wy * fy);
    r.TermineMzB1 = Termine(r, kyz * Mz1 * g1, Wz * fy);
    r.TermineNB2 = nz;
    r.TermineMyB2 = Termine(r, kzy * My1 * g1, chi_lt * Wy * fy);
    r.TermineMzB2 = Termine(r, kzz * Mz1 * g1, Wz * fy);
    r.SommaB1 = r.TermineNB1 + r.TermineMyB1 + r.TermineMzB1;
    r.SommaB2 = r.TermineNB2 + r.TermineMyB2 + r.TermineMzB2;
}

}  // namespace

RisultatiVerStabilita VerStabilita(const DatiVerStabilita& d) {
    RisultatiVerStabilita r;
    const std::string nome = NomeProfilo(d.Profilato);
    const double N = d.SforzoNormale;

    // Design actions.
    r.SforzoNormaleEd = N;
    r.TaglioEd = std::abs(d.Taglio);
    r.MomentoTorcenteEd = 100 * d.MomentoTorcente;

    // Closed profiles; the interaction method.
    r.ProfiloChiuso = nome == "scatolare" || nome == "Scat Rett" || nome == "Scat Quad" || nome == "Tubi";
    const bool doppio_t = inizia_con(nome, "I") || inizia_con(nome, "H");
    r.MetodoStabilita = doppio_t || r.ProfiloChiuso ? "Metodo B" : "Metodo A";

    const AssiVerifica a = OrientaAssi(d, doppio_t);
    // The buckling lengths as given (in the member's axes); a length not given (0) is never
    // made up.
    r.Loy = a.Ly > 0 && std::isfinite(a.Ly) ? a.Ly : 0;
    r.Loz = a.Lz > 0 && std::isfinite(a.Lz) ? a.Lz : 0;
    r.MomentoYEd = a.My;
    r.MomentoZEd = a.Mz;

    // Classification, constants, resistances.
    r.Classe = ClassificaSezione(d);
    r.Costanti = CalcolaCostanti(d, r.Classe, a);
    const RisultatiCostantiSez& k = r.Costanti;
    if (k.Esito == EsitoCostanti::SezioneNonProcessata) {
        r.Esito = EsitoVerStabilita::SezioneNonProcessata;
        r.Messaggio = k.Messaggio;
        return r;
    }
    if (k.Esito == EsitoCostanti::SezioneGenerica) {
        r.Esito = EsitoVerStabilita::SezioneGenerica;
        return r;
    }
    r.Resistenze = CalcolaResistenze(d, a, r.Classe, k);
    if (r.Resistenze.AvvisoAnimaSnella) r.Avvisi.emplace_back(kAvvisoAnimaSnella);

    // The member checks need both lengths under compression (buckling about both axes and the
    // interaction) and the unbraced length Loy under a moment about y (lateral-torsional).
    const std::string tipo7 = d.TipoSezione.substr(0, 7);
    const bool lt_applicabile = tipo7 != "generic" && tipo7 != "Lamiera";
    const bool lt_richiesta = a.My > 0 && lt_applicabile && k.InerziaTorsionale > 0;
    r.LunghezzeMancanti = (N > 0 && (r.Loy == 0 || r.Loz == 0)) || (lt_richiesta && r.Loy == 0);
    const int classe = r.Classe.ClasseSezione;
    if (r.LunghezzeMancanti) {
        // The bending-with-shear resistance reads the moduli, lengths or not.
        AssegnaModuli(r, a, classe == 4);
        r.Esito = EsitoVerStabilita::Eseguita;
        return r;
    }

    if (N > 0) VerificaInstabilitaFlessionale(d, a, r);
    // A section without a torsion constant has no critical moment: no values.
    if (lt_richiesta) VerificaSvergolamento(d, a, r);

    DatiInterazione(d, a, r, classe == 4);
    r.VerificaStabilitaEseguita = false;
    const bool presso_inflessa = N > 0 && (a.My != 0 || a.Mz != 0);
    if (classe < 4 && r.MetodoStabilita == "Metodo A") {
        if (presso_inflessa) VerificaMetodoA(d, a, r);
    } else if (presso_inflessa && (doppio_t || r.ProfiloChiuso)) {
        VerificaMetodoB(d, a, r);
    }

    // A section of class 4 under both actions: the report reads the effective data.
    if (r.Classe.ClasseSezMN == 4 && presso_inflessa) DatiInterazione(d, a, r, true);

    r.Esito = EsitoVerStabilita::Eseguita;
    return r;
}

std::vector<std::string> ListaDiagnostica(const RisultatiVerStabilita& r) {
    std::vector<std::string> l;
    auto titolo = [&l](const char* t) {
        l.emplace_back(t);
        l.emplace_back();
    };
    auto valore = [&l](const char* nome, double v, const char* formato) {
        l.push_back(std::string(nome) + rt::format_number(v, formato));
    };
    const RisultatiResistenze& s = r.Resistenze;
    valore("ClasseSez_M = ", r.Classe.ClasseSezM, "0");
    valore("ClasseSez_N = ", r.Classe.ClasseSezN, "0");
    valore("ClasseSez_MN = ", r.Classe.ClasseSezMN, "0");
    l.emplace_back();
    titolo("Verifica resistenza - Trazione (aste con fori)");
    valore("N_t_Rd = ", s.NtRd, "0.0");
    l.emplace_back();
    titolo("Verifica resistenza - Compressione ");
    valore("N_c_Rd = ", s.NcRd, "0.0");
    l.emplace_back();
    titolo("Verifica resistenza - flessione retta");
    valore("M_cr (kgm)= ", r.Mcr / 100, "0");
    valore("M_c_Rd (kgm)= ", s.McRd / 100, "0.0");
    l.emplace_back();
    titolo("Verifica resistenza - Taglio/Torsione");
    valore("V_c_Rd = ", s.VcRd, "0.0");
    valore("V_c_Rd_rid = ", s.VcRdRid, "0.0");
    valore("Tau_t_Ed = ", s.TauTEd, "0.0");
    l.emplace_back();
    titolo("Verifica resistenza - Flessione e Taglio");
    valore("M_V_Rd = ", s.MVRd, "0");
    l.emplace_back();
    titolo("Verifica stabilità - Aste compresse");
    valore("Lo_y = ", r.Loy, "0.00");
    valore("Lo_z = ", r.Loz, "0.00");
    valore("N_cr = ", r.NcrYFless, "0.0");
    valore("Lam_segn = ", r.LambdaRelY, "0.0");
    valore("Lam_y = ", r.LambdaY, "0.0");
    valore("Lam_z = ", r.LambdaZ, "0.0");
    valore("N_b_Rd = ", r.NbRd, "0.0");
    l.emplace_back();
    titolo("Verifica stabilità - Travi inflesse");
    valore("Lambda_LT_y = ", r.LambdaRelLT, "0.000");
    valore("Chi_LT = ", r.ChiLT, "0.00");
    valore("M_b_Rd (kgm)= ", r.MbRd / 100, "0");
    l.emplace_back();
    titolo("Verifica stabilità - Membrature inflesse e compresse");
    valore("Chi_min = ", r.ChiMin, "0.00");
    valore("M_yeq_Ed (kgm)= ", r.MyeqEd, "0");
    valore("M_zeq_Ed (kgm)= ", r.MzeqEd, "0");
    valore("Stabilità a presso-flessione = ", r.SommaPressoFlessione, "0.000");
    l.emplace_back();
    titolo("Verifica Stabilità flesso-torsionale");
    valore("Stabilità flesso-torsionale 'A'= ", r.SommaFlessoTorsionaleA, "0.000");
    valore("Stabilità flesso-torsionale 'B'= ", r.SommaB1, "0.000");
    valore("Stabilità flesso-torsionale 'B'= ", r.SommaB2, "0.000");
    return l;
}

}  // namespace dunor::acciaio
