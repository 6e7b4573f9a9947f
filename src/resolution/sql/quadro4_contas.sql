/* Quadro 04: the extra-budgetary accounts of one court account prefix (:PREFIXO, '1131%'
   advances, '1138%' other values, '2188%' deposits, '2189%' other obligations), one line
   per court account with its title (empty when the account is not in the court chart).
   INICIAL (a) the previous exercise's balance, INCRICAO (b) inscriptions, BAIXA (c)
   write-offs, ATUAL the balance for the next exercise. */
SELECT a.BALCO_VQT, conpla_vqt.TITCO, SUM(a.SALDO_INICIAL) inicial, SUM(a.CREDIT) incricao,
       SUM(a.DEBIT) baixa, SUM(a.SALDO) atual
from extra a left join conpla_vqt on conpla_vqt.balco = a.balco_vqt
where a.extra <> 0
  AND a.BALCO_VQT LIKE :PREFIXO
GROUP BY 1, 2
