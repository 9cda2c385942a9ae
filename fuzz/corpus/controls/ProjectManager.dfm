object ProjectManager: TForm
  Left = 760
  Top = 150
  Caption = 'Project Manager'
  ClientHeight = 300
  ClientWidth = 240
  Color = clBtnFace
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  object ProjectToolBar: TToolBar
    Left = 0
    Top = 0
    Width = 240
    Height = 26
    Caption = 'ProjectToolBar'
    Flat = True
    Images = AppBuilder.ImageList1
    object ProjectNewButton: TToolButton
      Action = AppBuilder.ProjectNewFormAction
    end
    object ProjectAddButton: TToolButton
      Action = AppBuilder.ProjectAddAction
    end
    object ProjectRemoveButton: TToolButton
      Action = AppBuilder.ProjectRemoveAction
    end
  end
  object ProjectTree: TTreeView
    Left = 0
    Top = 26
    Width = 240
    Height = 255
    Align = alClient
    HideSelection = False
    PopupMenu = ProjectPopup
    ReadOnly = True
    TabOrder = 0
  end
  object ProjectStatus: TStatusBar
    Left = 0
    Top = 281
    Width = 240
    Height = 19
    AutoHint = False
    SimplePanel = True
    SimpleText = 'Projects/Project1.dpr'
  end
  object ProjectPopup: TPopupMenu
    Images = AppBuilder.ImageList1
    Left = 24
    Top = 64
    object ProjectAddItem: TMenuItem
      Action = AppBuilder.ProjectAddAction
    end
    object ProjectRemoveItem: TMenuItem
      Action = AppBuilder.ProjectRemoveAction
    end
    object ProjectLine1: TMenuItem
      Caption = '-'
    end
    object ProjectSaveItem: TMenuItem
      Action = AppBuilder.FileSaveAction
    end
    object ProjectOptionsItem: TMenuItem
      Caption = '&Options...'
    end
    object ProjectLine2: TMenuItem
      Caption = '-'
    end
    object ProjectActivateItem: TMenuItem
      Caption = 'Ac&tivate'
    end
  end
end
