object Form1: TForm
  Left = 300
  Top = 190
  ActiveControl = Button1
  Width = 448
  Height = 366
  Caption = 'Form1'
  Color = clBtnFace
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Menu = MainMenu1
  PopupMenu = PopupMenu1
  object ToolBar1: TToolBar
    Left = 0
    Top = 0
    Width = 440
    Height = 26
    Caption = 'ToolBar1'
    Images = Form2.ImageList1
    object ToolButton1: TToolButton
      Action = Form2.FileNew1
    end
    object ToolButton2: TToolButton
      Action = Form2.FileOpen1
    end
    object ToolButton3: TToolButton
      Action = Form2.FileSave1
    end
    object TToolButton
      Width = 8
      Style = tbsSeparator
    end
    object ToolButton4: TToolButton
      Action = Form2.EditCut1
    end
  end
  object Panel1: TPanel
    Left = 0
    Top = 26
    Width = 440
    Height = 41
    Align = alTop
    TabOrder = 0
    object Label1: TLabel
      Left = 8
      Top = 14
      Caption = 'Name:'
    end
    object Button1: TButton
      Left = 270
      Top = 8
      Width = 75
      Height = 25
      Caption = 'OK'
      Default = True
      TabOrder = 0
    end
    object Button2: TButton
      Left = 352
      Top = 8
      Width = 75
      Height = 25
      Cancel = True
      Caption = 'Cancel'
      TabOrder = 1
    end
    object TLabel
      Left = 60
      Top = 14
      Caption = 'Project1'
    end
  end
  object Panel2: TPanel
    Left = 0
    Top = 67
    Width = 150
    Height = 154
    Align = alLeft
    BevelOuter = bvNone
    TabOrder = 1
    object TreeView1: TTreeView
      Left = 0
      Top = 0
      Width = 150
      Height = 154
      Align = alClient
      Indent = 19
      TabOrder = 0
    end
  end
  object Splitter1: TSplitter
    Left = 150
    Top = 67
    Width = 3
    Height = 154
  end
  object Memo1: TMemo
    Left = 153
    Top = 67
    Width = 287
    Height = 154
    Align = alClient
    Lines.Strings = (
      'Memo1')
    PopupMenu = Form2.EditPopup
    TabOrder = 2
  end
  object ListView1: TListView
    Left = 0
    Top = 221
    Width = 440
    Height = 80
    Align = alBottom
    Columns = <
      item
        Caption = 'Item'
        Width = 120
      end
      item
        Caption = 'Value'
        Width = 120
      end>
    GridLines = True
    RowSelect = True
    SmallImages = Form2.ImageList1
    TabOrder = 3
    ViewStyle = vsReport
  end
  object StatusBar1: TStatusBar
    Left = 0
    Top = 301
    Width = 440
    Height = 19
    SimplePanel = True
  end
  object MainMenu1: TMainMenu
    Images = Form2.ImageList1
    Left = 200
    Top = 8
    object File1: TMenuItem
      Caption = '&File'
      object New1: TMenuItem
        Action = Form2.FileNew1
      end
      object Open1: TMenuItem
        Action = Form2.FileOpen1
      end
      object Save1: TMenuItem
        Action = Form2.FileSave1
      end
      object N1: TMenuItem
        Caption = '-'
      end
      object Exit1: TMenuItem
        Action = Form2.FileExit1
      end
    end
    object Edit1: TMenuItem
      Caption = '&Edit'
      object Cut1: TMenuItem
        Action = Form2.EditCut1
      end
      object Copy1: TMenuItem
        Action = Form2.EditCopy1
      end
      object Paste1: TMenuItem
        Action = Form2.EditPaste1
      end
    end
    object Help1: TMenuItem
      Caption = '&Help'
      object About1: TMenuItem
        Action = Form2.HelpAbout1
      end
    end
  end
  object PopupMenu1: TPopupMenu
    Left = 232
    Top = 8
    object Clear1: TMenuItem
      Caption = '&Clear'
    end
    object SelectAll1: TMenuItem
      Caption = 'Select &All'
    end
  end
end
