object InstallPackagesDlg: TForm
  Left = 200
  Top = 160
  BorderStyle = bsDialog
  Caption = 'Install Packages'
  ClientHeight = 300
  ClientWidth = 560
  Color = clBtnFace
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Position = poScreenCenter
  ActiveControl = PackageList
  object PackagesLabel: TLabel
    Left = 8
    Top = 8
    Caption = '&Design packages'
  end
  object PackageList: TListView
    Left = 8
    Top = 24
    Width = 544
    Height = 180
    Columns = <
      item
        Caption = 'Package'
        Width = 110
      end
      item
        Caption = 'Description'
        Width = 190
      end
      item
        Caption = 'Loaded'
        Width = 50
      end
      item
        Caption = 'File'
        Width = 190
      end>
    GridLines = True
    HideSelection = False
    ReadOnly = True
    RowSelect = True
    TabOrder = 0
    ViewStyle = vsReport
  end
  object FileLabel: TLabel
    Left = 8
    Top = 216
    Caption = 'Package &file:'
  end
  object FileEdit: TMemo
    Left = 80
    Top = 212
    Width = 384
    Height = 21
    TabOrder = 1
    WantReturns = False
    WordWrap = False
  end
  object AddButton: TButton
    Left = 472
    Top = 210
    Width = 80
    Height = 25
    Caption = '&Add'
    Default = True
    TabOrder = 2
  end
  object LoadButton: TButton
    Left = 8
    Top = 264
    Width = 80
    Height = 25
    Caption = '&Load'
    TabOrder = 3
  end
  object UnloadButton: TButton
    Left = 96
    Top = 264
    Width = 80
    Height = 25
    Caption = '&Unload'
    TabOrder = 4
  end
  object CloseButton: TButton
    Left = 472
    Top = 264
    Width = 80
    Height = 25
    Cancel = True
    Caption = 'Close'
    ModalResult = 1
    TabOrder = 5
  end
end
