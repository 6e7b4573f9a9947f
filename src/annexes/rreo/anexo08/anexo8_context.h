#pragma once

#include "annexes/engine/annex_run_context.h"
#include "annexes/engine/applied_expense.h"

#include <QDate>
#include <QString>

namespace vqt {

// The context of one RREO annex 8 run: the common one (its `period` is the bimester digit)
// plus what PREPARA_CALCULO prepares for the row queries.
struct Anexo8Context : AnnexRunContext, AppliedExpense
{
    // Which statement the layout flag, the year and the client's state choose.
    enum class Layout {
        None, // no statement (a year outside 2019-2022, a state court without a layout)
        Fundeb2020, // the national layout of 2019 and 2020
        Fundeb2021, // the national layout from 2021 (the new FUNDEB)
        GO, // Goiás' court
        PI, // Piauí's court: the national rows of 2020 in every year
    };

    QDate dataIni; // TRREO_ANX8_DATAINI
    QDate dataFim; // TRREO_ANX8_DATAFIM: the closing date of every row query

    // How a bank account is told to be a FUNDEB or an education-salary account, and the join
    // bringing in its attributes as D of a movement R (PARAMSTN.TIPO_CONTA).
    QString filtroTipoContaFu;
    QString filtroTipoContaQe;
    QString filtroInnerTipoConta;

    Layout statement() const
    {
        if (year < 2019 || year > 2022)
            return Layout::None;
        if (national())
            return year >= 2021 ? Layout::Fundeb2021 : Layout::Fundeb2020;
        if (state == QLatin1String("GO"))
            return Layout::GO;
        if (state == QLatin1String("PI"))
            return Layout::PI;
        return Layout::None;
    }
    // The layout up to 2020 (twelve sections): the national one of 2019 and 2020, and the
    // GO and PI courts' up to 2021 (they have no row queries in 2022).
    bool upTo2020() const
    {
        const Layout l = statement();
        return l == Layout::Fundeb2020 || ((l == Layout::PI || l == Layout::GO) && year <= 2021);
    }
    bool goias() const { return statement() == Layout::GO; }
    int bimester() const { return period.toInt(); }
    // Bimester 6, or GO with layout "N": committed expense stands for applied.
    bool yearEnd() const { return AppliedExpense::yearEnd(*this); }
};

} // namespace vqt
