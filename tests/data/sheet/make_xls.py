#!/usr/bin/python3
"""Writes classificacao_receita.xls, the small .xls the spreadsheet reader's tests read.

Run with python3-xlwt (Debian): /usr/bin/python3 make_xls.py
"""
import os
import xlwt

book = xlwt.Workbook(encoding="utf-8")
book.add_sheet("Capa").write(0, 0, "Ementário da receita")
sheet = book.add_sheet("NOVO EMENTÁRIO 2021")
sheet.write(0, 0, "CLASSIFICAÇÃO DA RECEITA")
rows = [
    ("X", "1.1.1.2.50.0.1.00", "IPTU - Principal"),
    ("X", "1.1.1.3.05.0.1.00.99.01", "ISS - Principal"),
    ("X", 1113, "Número na coluna do código"),
]
for n, (mark, code, name) in enumerate(rows):
    sheet.write(4 + n, 8, mark)
    sheet.write(4 + n, 9, code)
    sheet.write(4 + n, 10, name)
sheet.write(7, 9, "9.9.9.9.99.9.9.99")  # after the empty I8: not read
sheet.write(2, 3, 0.5)
book.save(os.path.join(os.path.dirname(os.path.abspath(__file__)), "classificacao_receita.xls"))
